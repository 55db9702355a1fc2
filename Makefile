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
# then the program's start against a bare window's.
bench: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DVESTORIN_WERROR=ON
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	@bash scripts/make-demo-db.sh $(BENCH_BUILD)/Orbenka.mdb
	cd $(BENCH_BUILD) && QT_QPA_PLATFORM=offscreen ./vestorin_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	cd $(BENCH_BUILD) && ./vestorin_startup_bench 10

clean:
	rm -rf $(BUILD)
