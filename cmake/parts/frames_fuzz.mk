FUZZ_SECONDS ?= 60

# The seeds: a login result with an empty snapshot, a pong and a response, whole and in pieces, one at a time.
FRAMES_SEEDS := '\100\007\000\000\000\001\001\000\000\000\003\001\000\001\000\000\000\007\000\000\000\000\000\000\000' \
	'\377\203\000\000\000\001\002\000\000\000\011\000\005\000\000\000\000\001\001\002'

.PHONY: fuzz-frames
fuzz-frames: $(BUILD)/build.ninja
	@cmake --build $(BUILD) -j $(JOBS) --target frames_fuzz
	@mkdir -p $(BUILD)/frames_corpus
	@n=0; for seed in $(FRAMES_SEEDS); do n=$$((n + 1)); printf "$$seed" > $(BUILD)/frames_corpus/seed_$$n; done
	@$(BIN)/frames_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=4096 -close_fd_mask=2 -artifact_prefix=$(BUILD)/ $(BUILD)/frames_corpus
