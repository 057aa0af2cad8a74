#!/bin/sh
# Compiler launcher: ccache, set up to hit across checkouts and with precompiled headers.
# Usage: compile.sh CHECKOUT COMPILER ARGUMENTS...
export CCACHE_BASEDIR="$1" CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-20G}"
shift
exec ccache "$@"
