# Every numeric column and global variable of the packed content, one value at a time (0, -1 where signed, the
# type's largest, 100000000), and the values that must agree (NaN and the infinities in floats, two columns that
# bound each other set against each other, lists of 10,000 entries, a row taken out of a table that goes by rank or
# level, times and spans of the day out of form, names that nothing holds, a tier's need past the next tier's, the
# hours of a span set against each other, rounds taken out whole, the last places taken out or one put past them, the
# rows taken out that a column of another table names, and the rows taken out that the code looks up by a number of
# its own: tests/sweep/plants.h), packed as the packer would and served to a bare client that asks every request: a
# crash, a hang, an error in the log, memory past the bound, a refusal at packing that does not say where, or a round
# that reaches fewer requests or answers fewer ok than the round on the content as it is, is a finding. `make
# content-sweep` takes all of them, SWEEP_SLICE=200 SWEEP_SEED=7 a slice that the seed draws, SWEEP_KINDS="pairs
# lists" only those kinds (values, floats, pairs, lists, removals, spans, names, needs, hours, rounds, counts,
# references, lookups), SWEEP_ONLY="e+30 prefab_name" only the plants whose names hold one of those texts; SWEEP_JOBS
# servers at a time. The findings that wait for their mend are listed in tests/sweep/open_findings.txt, each with its
# reason. The figures and every copy that did not run clean go to $(BUILD)/content_sweep.txt. PRESET=release runs it
# some three times faster.
.PHONY: content-sweep
SWEEP_SEED ?= 1
SWEEP_SLICE ?= 0
SWEEP_JOBS ?= $(LOOP_JOBS)
SWEEP_KINDS ?=
SWEEP_ONLY ?=
SWEEP_CHOICE = $(if $(strip $(SWEEP_KINDS)),--kind $(SWEEP_KINDS)) $(if $(strip $(SWEEP_ONLY)),--only $(SWEEP_ONLY))
content-sweep: $(BUILD)/build.ninja
	@ninja -C $(BUILD) -j $(LOOP_JOBS) --quiet content_sweep
	@$(BIN)/content_sweep --seed $(SWEEP_SEED) --slice $(SWEEP_SLICE) -j $(SWEEP_JOBS) $(SWEEP_CHOICE) \
		--open tests/sweep/open_findings.txt --report $(BUILD)/content_sweep.txt

# The same plants, and the same choice of them, shown to the real client: for each copy that packs, the veteran logs
# in against a server on the copy, and the windows of the gallery that look up the planted table are shown in turn in
# that one client. Which windows those are, and what they log on the content as it is, a round over every window on
# the unplanted content records first. Plants of tables that the client never looks up are counted and skipped. An
# error in the log, a crash, a hang, memory past the bound, or a visit that a refusal stopped (a window that will not do
# what its visit asks, as a formation that cannot fight) is a finding. The findings that wait are in
# tests/sweep/open_client_findings.txt; the figures and the copies that did not run clean go to
# $(BUILD)/client_sweep.txt.
.PHONY: client-sweep
client-sweep: $(BUILD)/build.ninja
	@ninja -C $(BUILD) -j $(LOOP_JOBS) --quiet content_sweep game_tests
	@$(BIN)/content_sweep --client $(BIN)/game_tests --seed $(SWEEP_SEED) --slice $(SWEEP_SLICE) -j $(SWEEP_JOBS) \
		$(SWEEP_CHOICE) --work $(BUILD)/client_sweep --open tests/sweep/open_client_findings.txt --report $(BUILD)/client_sweep.txt
