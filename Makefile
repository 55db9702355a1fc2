BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps build run test clean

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

clean:
	rm -rf $(BUILD)
