# The table's option captions, plaques, phrase buttons and 上台 word at full scale (see
# table_options.sh).
exec bash "$(dirname "$0")/table_options.sh" 1280x1024
