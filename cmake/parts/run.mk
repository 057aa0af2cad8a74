# `make run ARGS=--debug` passes flags to the client, and SERVER_ARGS=--free-ports to the local server.
.PHONY: run
run: packages $(BUILD)/build.ninja
	@cmake --build $(BUILD) -j $(JOBS) --target legions legions-server
	@$(BIN)/legions-server $(SERVER_ARGS) -- $(BIN)/legions $(ARGS)
