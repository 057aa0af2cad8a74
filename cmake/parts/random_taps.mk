# Random taps against a misbehaving server: the games of random_taps_test.cpp for each of SEEDS seeds,
# beginning with SEED. Add PRESET=sanitize to find memory errors, and LEGIONS_VERBOSE=1 to see every action.
.PHONY: random-taps
SEED ?= 1
SEEDS ?= 100
ACTIONS ?= 500
random-taps: $(BUILD)/build.ninja
	@ninja -C $(BUILD) -j $(JOBS) --quiet game_tests
	@for seed in $$(seq $(SEED) $$(($(SEED) + $(SEEDS) - 1))); do \
		LEGIONS_TAPS_SEED=$$seed LEGIONS_TAPS_ACTIONS=$(ACTIONS) $(BIN)/game_tests --gtest_brief=1 \
			--gtest_filter='RandomTaps.*' || { echo "Repeat with SEED=$$seed SEEDS=1"; exit 1; }; \
	done
