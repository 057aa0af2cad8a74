# `make models M='Model/hero_*'` draws the matching models into build/gallery/models.png.
.PHONY: models
M ?= Model/*
models:
	@$(MAKE) --no-print-directory b T=legions-models
	@$(BIN)/legions-models '$(M)' build/gallery/models.png
