/*
 * Keeps a UTF-8 copy beside the message, so what() converts nothing.
 */
#include "Exceptions.h"

Exception::Exception(String message)
    : message_(std::move(message))
    , utf8_(ToUtf8(message_))
{
}

EAbort::EAbort()
    : Exception(String())
{
}
