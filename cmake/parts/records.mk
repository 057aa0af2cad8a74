FUZZ_SECONDS ?= 60

.PHONY: fuzz-records
fuzz-records: $(BUILD)/build.ninja
	@cmake --build $(BUILD) -j $(JOBS) --target records_fuzz
	@$(BIN)/records_fuzz -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=$(BUILD)/
