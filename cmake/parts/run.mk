# `make run ARGS=--debug` passes flags to the client, and SERVER_ARGS=--free-ports to the local server.
# `make run ACCOUNT=name` logs in as another account than "veteran". The local server tells the client its address.
.PHONY: run
ACCOUNT ?= veteran
run: packages $(BUILD)/build.ninja
	@cmake --build $(BUILD) -j $(JOBS) --target legions legions-server
	@$(BIN)/legions-server $(SERVER_ARGS) -- $(BIN)/legions --account "$(ACCOUNT)" $(ARGS)
