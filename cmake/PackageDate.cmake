# Read by cpack before it packs: CPack dates every archive member by SOURCE_DATE_EPOCH, and
# leaves gzip's time stamp out; unless it is set, that is the date of the last commit.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND git -C "${CPACK_AUSLOSUNG_SOURCE_DIR}" log -1 --format=%ct
        OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
    if(failed)
        string(TIMESTAMP date "%s" UTC)
        message(WARNING "Neither SOURCE_DATE_EPOCH nor a git history: the package is dated now, "
            "so that a rebuild gives other bytes")
    endif()
    set(ENV{SOURCE_DATE_EPOCH} ${date})
endif()
