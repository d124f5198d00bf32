#include <cstdio>

int main(int, char**)
{
    std::puts("usage: kd72 [read|write|sim] ...");
    return 0;
}
