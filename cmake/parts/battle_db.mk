# A private database for the battle tools, on a free port, until Ctrl-C; its settings go to build/battle-db/tools.ini.
.PHONY: battle-db
battle-db: packages
	@rm -rf build/battle-db
	@scripts/battle_db/start.sh build/battle-db --foreground
