# The table's option captions, plaques, phrase buttons and 上台 word on an 800 x 600 screen,
# at the small scale (see table_options.sh).
exec bash "$(dirname "$0")/table_options.sh" 800x600
