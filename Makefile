BUILD ?= build
BENCH_BUILD ?= build-rel
JOBS ?= $(shell nproc)

.PHONY: deps build run test bench clean

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVESTORIN_WERROR=ON
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@bash scripts/make-demo-db.sh $(BUILD)/Orbenka.mdb
	cd $(BUILD) && ./vestorin

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The figures of the README: a Release build, the window and whole-case benchmarks offscreen,
# then the program's start against a bare window's, on a virtual X display as a user's start
# is, and offscreen.
bench:
	@bash scripts/install-deps.sh xvfb
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DVESTORIN_WERROR=ON
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	@bash scripts/make-demo-db.sh $(BENCH_BUILD)/Orbenka.mdb
	cd $(BENCH_BUILD) && QT_QPA_PLATFORM=offscreen ./vestorin_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	cd $(BENCH_BUILD) && xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb ./vestorin_startup_bench 20
	cd $(BENCH_BUILD) && QT_QPA_PLATFORM=offscreen ./vestorin_startup_bench 20

clean:
	rm -rf $(BUILD)
