# `make coverage` builds the test programs that reach the local server's checks with the compiler's coverage, runs
# their tests, and lists the refusals that no test reaches in build/coverage/refusals.md. It is a way to find them;
# there is no threshold. Each program's processes merge their counts into a few files of their own as they end.
COVERAGE_PROGRAMS ?= localserver_tests game_tests core_tests flow_tests
COVERAGE_JOBS ?= 3
COVERAGE_LABELS := ^($(subst $() ,|,$(strip $(COVERAGE_PROGRAMS))))$$

.PHONY: coverage
coverage: build/coverage/build.ninja
	@nice ninja -C build/coverage -j $(COVERAGE_JOBS) --quiet $(COVERAGE_PROGRAMS)
	@rm -rf build/coverage/profiles
	@LLVM_PROFILE_FILE=$(CURDIR)/build/coverage/profiles/%4m.profraw \
		ctest --test-dir build/coverage -j $(COVERAGE_JOBS) -L '$(COVERAGE_LABELS)' --output-on-failure \
		|| echo "Some tests failed; the listing counts what the others reached."
	@llvm-profdata-19 merge -sparse build/coverage/profiles/*.profraw -o build/coverage/coverage.profdata
	@scripts/coverage_refusals.py build/coverage/coverage.profdata \
		$(addprefix build/coverage/bin/,$(COVERAGE_PROGRAMS)) > build/coverage/refusals.md
	@head -n 1 build/coverage/refusals.md; grep '^## client' build/coverage/refusals.md
