# `make mutants` finds the refusals whose removal no test notices: in a copy of the sources under build/mutants/tree
# each refusal tells when it refuses and can be switched off at run time (scripts/mutants.py). Every test of the
# programs runs once; then each refusal that refused is switched off in turn and its tests run again. The lists, per
# area, go to MUTANTS_OUT as the run goes. A developer's tool, as `make coverage` is: no threshold, no check in CI.
MUTANTS_PROGRAMS ?= localserver_tests game_tests core_tests flow_tests
MUTANTS_JOBS ?= 3
MUTANTS_OUT ?= build/mutants/lists
MUTANTS_SIDES ?= server,client

.PHONY: mutants
mutants:
	@nice scripts/mutants.py --jobs $(MUTANTS_JOBS) --out $(MUTANTS_OUT) --sides $(MUTANTS_SIDES) $(MUTANTS_PROGRAMS)
