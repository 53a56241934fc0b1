#!/bin/sh
# Stands in for the user's editor in transcript cases: notes the file it was
# asked to open in editor.log in the current folder.
printf '%s\n' "$1" >> editor.log
