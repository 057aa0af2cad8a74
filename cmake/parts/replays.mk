# After a deliberate change to the battle's rules or scripts.
.PHONY: record-replays
record-replays:
	@$(MAKE) --no-print-directory b T='legions-battle content'
	@$(BIN)/legions-battle record tests/replays
