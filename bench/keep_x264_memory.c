// SPDX-License-Identifier: GPL-3.0-or-later
// For bench/freed_memory.sh only, never in the programs: loaded with
// LD_PRELOAD, it keeps the large buffers libx264 asks for (memalign on a
// 2 MB boundary, its huge-page path) when they are freed, and hands them out
// again to a request of the same size, so an encoder opened for each key
// picture finds its memory already touched instead of fresh pages the
// kernel has to clear. Everything else goes to the C library as before.
#define _GNU_SOURCE
#include <malloc.h>
#include <pthread.h>
#include <stddef.h>

extern void* __libc_memalign(size_t alignment, size_t size);
extern void __libc_free(void* data);

enum { kept_most = 256 };
static struct {
    void* data;
    size_t size;
    int in_use;
} kept[kept_most];
static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;

void* memalign(size_t alignment, size_t size) {
    if (alignment != (size_t)2 << 20) return __libc_memalign(alignment, size);
    pthread_mutex_lock(&lock);
    for (int i = 0; i < kept_most; ++i) {
        if (kept[i].data && !kept[i].in_use && kept[i].size == size) {
            kept[i].in_use = 1;
            pthread_mutex_unlock(&lock);
            return kept[i].data;
        }
    }
    void* data = __libc_memalign(alignment, size);
    for (int i = 0; data && i < kept_most; ++i) {
        if (!kept[i].data) {
            kept[i].data = data;
            kept[i].size = size;
            kept[i].in_use = 1;
            break;
        }
    }
    pthread_mutex_unlock(&lock);
    return data;
}

void free(void* data) {
    if (data && ((size_t)data & (((size_t)2 << 20) - 1)) == 0) {
        pthread_mutex_lock(&lock);
        for (int i = 0; i < kept_most; ++i) {
            if (kept[i].data == data) {
                kept[i].in_use = 0;
                pthread_mutex_unlock(&lock);
                return;
            }
        }
        pthread_mutex_unlock(&lock);
    }
    __libc_free(data);
}
