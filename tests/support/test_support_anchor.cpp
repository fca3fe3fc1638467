// Keeps the test-support library non-empty while it has no other sources.
namespace linjemon::testsupport { int anchor() { return 0; } }
