# Random taps against a misbehaving server: the games of random_taps_test.cpp for each of SEEDS seeds, beginning
# with SEED, LOOP_JOBS at a time. Then the figure of the windows that the games from the town reached, and those they
# did not; EVERY_WINDOW=1 fails when one within a player's reach is among them, or a window listed beyond the town was
# reached. The plain run (seeds 1 to 100, 500 actions) reaches every window within reach, so it checks that by
# default; EVERY_WINDOW= only lists them. Add PRESET=sanitize to find memory errors, and LEGIONS_VERBOSE=1 to see
# every action.
.PHONY: random-taps
SEED ?= 1
SEEDS ?= 100
ACTIONS ?= 500
ifeq ($(origin SEED)$(origin SEEDS)$(origin ACTIONS),filefilefile)
EVERY_WINDOW ?= 1
endif
TAPS_WINDOWS := $(BUILD)/random_taps
random-taps: $(BUILD)/build.ninja
	@ninja -C $(BUILD) -j $(LOOP_JOBS) --quiet game_tests
	@rm -rf $(TAPS_WINDOWS) && mkdir -p $(TAPS_WINDOWS)
	@seq $(SEED) $$(($(SEED) + $(SEEDS) - 1)) | xargs -P $(LOOP_JOBS) -I {} sh -c \
		'LEGIONS_TAPS_SEED={} LEGIONS_TAPS_ACTIONS=$(ACTIONS) LEGIONS_TAPS_WINDOWS=$(TAPS_WINDOWS) \
			$(BIN)/game_tests --gtest_brief=1 --gtest_filter="RandomTaps.*" >$(TAPS_WINDOWS)/log_{} 2>&1 \
			|| { cat $(TAPS_WINDOWS)/log_{}; echo "Repeat with SEED={} SEEDS=1"; exit 255; }'
	@scripts/random_taps_windows.py $(TAPS_WINDOWS) $(if $(EVERY_WINDOW),--all)
