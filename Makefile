# The two commands a newcomer needs: `make play` and `make test`.
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: setup build play test bench fuzz web clean

setup:
	@scripts/setup.sh

$(BUILD)/CMakeCache.txt: | setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: setup $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

play: build
	@scripts/play.sh $(BUILD)/quillaby $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

# The game for the browser (emscripten) into build-web/game/www; serve it with
# `build/quillaby-server --web build-web/game/www` and open http://127.0.0.1:8765/play/.
web: build
	@scripts/web_build.sh $(BUILD)

# Fuzzing in a build of its own (clang, libFuzzer, ASan and UBSan): every target runs for
# FUZZ_SECONDS side by side; a finding stops with its input under $(FUZZ_BUILD)/fuzz-work/.
FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 60

$(FUZZ_BUILD)/CMakeCache.txt: | setup
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 -DQUILLABY_FUZZ=ON

fuzz: setup $(FUZZ_BUILD)/CMakeCache.txt
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets
	@fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Rewrites every tracked C++ file in the project's .clang-format layout; CI checks the same files
# with scripts/check_format.sh.
.PHONY: format
format: setup
	git ls-files -z -- '*.cpp' '*.h' | xargs -0 -r clang-format -i --style=file

clean:
	rm -rf $(BUILD)
