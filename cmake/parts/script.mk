FUZZ_SECONDS ?= 60

# The corpus starts from the language tests, as text, and from the binary form of one function that uses much of it.
.PHONY: fuzz-script
fuzz-script: $(BUILD)/build.ninja
	@cmake --build $(BUILD) -j $(JOBS) --target script_fuzz legions-battle
	@mkdir -p $(BUILD)/script_corpus
	@printf "$$($(BIN)/legions-battle script tests/script/fuzz_seed.lua)" > $(BUILD)/script_corpus/binary_seed
	@$(BIN)/script_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=4096 -close_fd_mask=2 -artifact_prefix=$(BUILD)/ \
		$(BUILD)/script_corpus tests/script/language
