/*
 * Checks that Dispatch runs a handler and lets no exception out, passing each failure to the
 * installed sink instead. The fixture installs a sink that records the message of each failure,
 * and the tests compare that record. The sink is global state, so it is set before and removed
 * after each test; with none installed, the failure is described on standard error.
 */
#include "Dispatch.h"
#include "Exceptions.h"
#include "FailureMessage.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

namespace {

// An empty optional is a failure with nothing to show, such as EAbort; an empty string is a
// failure whose message is empty.
std::vector<std::optional<String>> sunk;

void recordingSink(std::exception_ptr failure) noexcept { sunk.push_back(FailureMessage(failure)); }

class DispatchTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The record outlives the fixture, so entries of an earlier test have to go.
        sunk.clear();
        SetFailureSink(recordingSink);
    }
    void TearDown() override { SetFailureSink(nullptr); }
};

TEST_F(DispatchTest, AHandlerThatReturnsReportsNothing)
{
    bool ran = false;
    Dispatch([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(sunk.empty());
}

struct FailureCase {
    const char* name;
    std::function<void()> handler;
    std::optional<String> message;
};

// A standard exception's text is read as UTF-8: the bytes C3 BC become "ü". That literal is split
// because the "b" after the escape would be taken as another hex digit. A thrown int has no
// message and gets a fixed one.
const FailureCase failures[] = {
    { "conversion_error", [] { throw EConvertError(u"'x' ist kein gültiger Integerwert"); },
        u"'x' ist kein gültiger Integerwert" },
    { "empty_message", [] { throw Exception(String()); }, String() },
    { "silent_abort", [] { throw EAbort(); }, std::nullopt },
    { "standard_exception",
        [] {
            throw std::runtime_error("Speicher \xc3\xbc"
                                     "berf\xc3\xbcllt");
        },
        u"Speicher \u00fcberf\u00fcllt" },
    { "unknown_throw", [] { throw 42; }, u"Unbekannter Fehler" },
};

class DispatchFailureTest : public DispatchTest,
                            public testing::WithParamInterface<FailureCase> { };

TEST_P(DispatchFailureTest, StopsAtTheSinkWithItsMessage)
{
    EXPECT_NO_THROW(Dispatch(GetParam().handler));
    // Also holds for the silent abort, which reaches the sink like the others. It must stop the
    // test on failure, as front() needs an element.
    ASSERT_EQ(sunk.size(), 1u);
    EXPECT_EQ(sunk.front(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Failures, DispatchFailureTest, testing::ValuesIn(failures), CaseName());

// Does not use the fixture, which would install a sink. The output is UTF-8 and ends the message
// with a full stop that the exception's own text lacks.
TEST(DispatchWithoutSink, DescribesTheFailureOnStandardError)
{
    SetFailureSink(nullptr);
    testing::internal::CaptureStderr();
    Dispatch([] { throw EConvertError(u"'abc' ist kein gültiger Integerwert"); });
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
        "A failure escaped an event handler: 'abc' ist kein g\xc3\xbcltiger Integerwert.\n");
}

} // namespace
