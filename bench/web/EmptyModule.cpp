// The baseline of the page's start-up: a module of the same toolchain that does nothing.
int main()
{
    return 0;
}
