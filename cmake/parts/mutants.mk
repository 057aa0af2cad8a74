# `make mutants` finds the refusals whose removal no test notices: in a copy of the sources under build/mutants/tree
# each refusal tells when it refuses and can be switched off at run time (scripts/mutants.py). Every test of the
# programs (by default every test program that links the local server) runs once; then each refusal that refused is
# switched off in turn and all its tests run again, until one fails or MUTANTS_BUDGET seconds are spent. The lists, per
# area, go to MUTANTS_OUT as the run goes. A developer's tool, as `make coverage` is: no threshold, no check in CI.
MUTANTS_PROGRAMS ?=
MUTANTS_BUDGET ?= 1200
MUTANTS_JOBS ?= 3
MUTANTS_OUT ?= build/mutants/lists
MUTANTS_SIDES ?= server,client

.PHONY: mutants
mutants:
	@nice scripts/mutants.py --jobs $(MUTANTS_JOBS) --out $(MUTANTS_OUT) --sides $(MUTANTS_SIDES) \
	    --budget $(MUTANTS_BUDGET) $(MUTANTS_PROGRAMS)
