# Pictures of every window, in build/gallery. `make gallery W=UI_Rule` or W='UI_Mail*' takes only those, and WIDE=1 adds
# the wider screen in build/gallery/wide and the larger one in build/gallery/large.
.PHONY: gallery
W ?= *
gallery: $(BUILD)/build.ninja
	@ninja -C $(BUILD) -j $(if $(filter *,$(W)),$(JOBS),$(LOOP_JOBS)) --quiet game_tests
	@LEGIONS_GALLERY=$(CURDIR)/build/gallery $(if $(WIDE),LEGIONS_GALLERY_WIDE=1) $(BIN)/game_tests --gtest_brief=1 \
		--gtest_filter='Every/Window.Opens/$(W)'
