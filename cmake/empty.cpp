// Keeps a folder library valid while it has no sources of its own yet.
namespace { [[maybe_unused]] int wqls_empty_unit = 0; }
