# The front door of the build. Further targets are in cmake/parts/*.mk.
PRESET ?= dev
JOBS ?= $(shell nproc)
BUILD := build/$(PRESET)
BIN := $(BUILD)/bin
CXX_FILES = find src localserver tests bench -name '*.h' -o -name '*.cpp'

.PHONY: all packages test release bench format check b t clean
.NOTPARALLEL:

all: $(BUILD)/build.ninja
	@cmake --build $(BUILD) -j $(JOBS)

build/%/build.ninja:
	@cmake --preset $* --log-level=WARNING

packages:
	@scripts/install_packages.sh

test: packages all
	@ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure --no-tests=error

release: packages
	@$(MAKE) --no-print-directory PRESET=release

bench: release
	@cmake --build build/release -j $(JOBS) --target benchmarks
	@for program in build/release/bin/*_bench; do $$program || exit 1; done

format:
	@$(CXX_FILES) | xargs -P $(JOBS) -n 40 clang-format-19 -i

check: $(BUILD)/build.ninja
	@$(CXX_FILES) | xargs -P $(JOBS) -n 40 clang-format-19 --dry-run --Werror
	@scripts/check_includes_test.py
	@scripts/random_taps_windows_test.py
	@scripts/check_includes.py
	@scripts/check_refusal_keys_test.py
	@scripts/check_refusal_keys.py
	@scripts/check_refusal_rows_test.py
	@scripts/check_refusal_rows.py
	@scripts/check_server_refusal_rows_test.py
	@scripts/check_server_refusal_rows.py
	@scripts/check_no_put_back_test.py
	@scripts/check_no_put_back.py
	@scripts/check_one_answer_test.py
	@scripts/check_one_answer.py
	@scripts/check_global_var_rules_test.py
	@scripts/check_global_var_rules.py
	@scripts/check_request_strings_test.py
	@scripts/check_request_strings.py
	@scripts/mutants_test.py
# Windows, guides and tests name a guide's target through one builder, so that the two sides cannot drift apart; each
# feature declares its targets in its own *_targets.h, in words, never by the name of the getter.
	@! grep -rn --include='*.h' --include='*.cpp' '<ForceGuide>' src localserver tests bench \
		| grep -v '^src/ui/windows/target_names.h:' \
		|| { echo "Name it by targetName (src/ui/windows/target_names.h) in the feature's *_targets.h"; exit 1; }
	@! grep -rnE --include='*.h' --include='*.cpp' '"getName_' src localserver tests bench \
		|| { echo 'Name a target in words, not by its getter'; exit 1; }
	@ninja -C $(BUILD) -j $(JOBS) --quiet legions
	@$(BIN)/legions --unfilled-hooks

# The short loop: `make b T=legions` builds one target, `make t T=engine_tests F='Tween.*'` also runs its tests.
F ?= *
LOOP_JOBS ?= 3
b: $(BUILD)/build.ninja
	@ninja -C $(BUILD) -j $(LOOP_JOBS) -k 5 --quiet $(T)

t: b
	@$(BIN)/$(T) --gtest_brief=1 --gtest_filter='$(F)'

clean:
	rm -rf build

-include cmake/parts/*.mk
