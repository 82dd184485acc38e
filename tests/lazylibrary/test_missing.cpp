// Stand-ins whose library is not there: the first call ends the program with the loader's
// words, never returns as if the call had been made.
#include "lazyprobe.h"

#include <gtest/gtest.h>

#include <cstdio>

TEST(LazyLibraryDeathTest, ACallIntoALibraryThatIsNotThereEndsTheProgramAndSaysWhy)
{
    EXPECT_DEATH(std::printf("returned %ld\n", probeIntegers(1, 2, 3, 4, 5, 6, 7, 8)),
                 "Cannot load libfervista-absent.so.1: libfervista-absent.so.1: cannot open shared object file");
}
