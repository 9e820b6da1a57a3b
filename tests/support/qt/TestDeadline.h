#pragma once

// How long a test waits for a state it expects before it fails: long enough for a slow,
// busy machine, and scaled by AUSLOSUNG_TEST_TIME_SCALE for slower ones still.
int TestDeadlineMs();
