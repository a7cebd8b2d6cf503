// Inside the platform layer only: the one read loop that takes a file in
// whole, shared by the bounded reader and the text-mode streams.
#ifndef KVXLESEN_P_H
#define KVXLESEN_P_H

#include <stddef.h>

// Reads the file behind fd from its first byte to its end (the descriptor's
// position is neither used nor moved): a buffer of malloc with *laenge bytes
// and a 0 byte behind them, which the caller frees. With a limit that is not
// negative, a file that holds (or grows to) more than limit bytes is not
// taken in. Null with errno EFBIG beyond the limit, ENOMEM when the memory
// does not suffice, or the errno of the read that failed.
char *kvx_lesen_fd(int fd, long long limit, size_t *laenge);

#endif
