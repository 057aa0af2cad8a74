.PHONY: fuzz-markup
fuzz-markup: $(BUILD)/build.ninja
	@cmake --build $(BUILD) -j $(JOBS) --target markup_fuzz
	@$(BIN)/markup_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=1024 -dict=tests/engine/text/markup_fuzz.dict \
		-artifact_prefix=$(BUILD)/
