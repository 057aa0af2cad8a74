"""Turns the text descriptions under content/art into models and sounds. See docs/world.md."""
