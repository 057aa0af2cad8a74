.PHONY: fuzz-archives
fuzz-archives: $(BUILD)/build.ninja
	@cmake --build $(BUILD) -j $(JOBS) --target archive_fuzz packages
	@mkdir -p $(BUILD)/archive_corpus && cp $(BUILD)/content/network/bundles/*_sound_2d $(BUILD)/archive_corpus/
	@$(BIN)/archive_fuzz -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=$(BUILD)/ $(BUILD)/archive_corpus
