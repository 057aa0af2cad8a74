FUZZ_SECONDS ?= 60

# The seeds: a login result with an empty snapshot, a pong and a response, whole and in pieces, one at a time.
FRAMES_SEEDS := '\x40\x07\x00\x00\x00\x01\x01\x00\x00\x00\x03\x01\x00\x01\x00\x00\x00\x07\x00\x00\x00\x00\x00\x00\x00' \
	'\xff\x83\x00\x00\x00\x01\x02\x00\x00\x00\x09\x00\x05\x00\x00\x00\x00\x01\x01\x02'

.PHONY: fuzz-frames
fuzz-frames: $(BUILD)/build.ninja
	@cmake --build $(BUILD) -j $(JOBS) --target frames_fuzz
	@mkdir -p $(BUILD)/frames_corpus
	@n=0; for seed in $(FRAMES_SEEDS); do n=$$((n + 1)); printf "$$seed" > $(BUILD)/frames_corpus/seed_$$n; done
	@$(BIN)/frames_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=4096 -close_fd_mask=2 -artifact_prefix=$(BUILD)/ $(BUILD)/frames_corpus
