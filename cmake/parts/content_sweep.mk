# Every numeric column and global variable of the packed content, one value at a time (0, -1 where signed, the
# type's largest, 100000000), packed as the packer would and served to a bare client that asks every request: a
# crash, a hang, an error in the log or memory past the bound is a finding. `make content-sweep` takes all of them,
# SWEEP_SLICE=200 SWEEP_SEED=7 a slice that the seed draws; SWEEP_JOBS servers at a time. The findings that wait for
# their mend are listed in tests/sweep/open_findings.txt, each with its reason. The figures and every copy that did not
# run clean go to $(BUILD)/content_sweep.txt. PRESET=release runs it some three times faster.
.PHONY: content-sweep
SWEEP_SEED ?= 1
SWEEP_SLICE ?= 0
SWEEP_JOBS ?= $(LOOP_JOBS)
content-sweep: $(BUILD)/build.ninja
	@ninja -C $(BUILD) -j $(LOOP_JOBS) --quiet content_sweep
	@$(BIN)/content_sweep --seed $(SWEEP_SEED) --slice $(SWEEP_SLICE) -j $(SWEEP_JOBS) \
		--open tests/sweep/open_findings.txt --report $(BUILD)/content_sweep.txt
