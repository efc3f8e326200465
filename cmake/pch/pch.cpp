// The translation unit that precompiles a set of headers.
