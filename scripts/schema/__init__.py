"""Reads the schema of records, tables and messages and writes C++ for it."""
