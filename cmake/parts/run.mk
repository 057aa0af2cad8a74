# `make run ARGS=--debug` passes flags to the client, and SERVER_ARGS=--free-ports to the local server.
# `make run ACCOUNT=name` logs in as another account than "veteran". The local server tells the client its address.
# While it runs, `make run-second ACCOUNT=bob` starts a second client on the same server, with a data folder of its own.
.PHONY: run run-second
ACCOUNT ?= veteran
SERVER_ADDRESS := $(BUILD)/local-server.address
# The second client is another veteran unless an account is named.
SECOND_ACCOUNT := $(if $(filter command line environment,$(origin ACCOUNT)),$(ACCOUNT),veteran2)
run: packages $(BUILD)/build.ninja
	@cmake --build $(BUILD) -j $(JOBS) --target legions legions-server
	@$(BIN)/legions-server --address-file $(SERVER_ADDRESS) $(SERVER_ARGS) -- $(BIN)/legions --account "$(ACCOUNT)" $(ARGS)

run-second: $(BUILD)/build.ninja
	@cmake --build $(BUILD) -j $(JOBS) --target legions
	@test -f $(SERVER_ADDRESS) || { echo "No local server is running from $(BUILD): start one with make run"; exit 1; }
	@set -a && . ./$(SERVER_ADDRESS) && set +a && \
		$(BIN)/legions --account "$(SECOND_ACCOUNT)" --data "$(BUILD)/clients/$(SECOND_ACCOUNT)" $(ARGS)
