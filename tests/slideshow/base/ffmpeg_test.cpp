// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/base/ffmpeg.hpp"

#include <gtest/gtest.h>

#include <thread>

#include "media_check.hpp"

using namespace tarnquill;
using namespace tarnquill::check;
// A reason FFmpeg logs for an object on a thread of its own (libx264 logs
// from its threads) still explains the failure the caller sees.
TEST(FfmpegMessages, ReasonsFromOtherThreadsReachTheError) {
    AVCodecContext* context = avcodec_alloc_context3(nullptr);
    ASSERT_NE(context, nullptr);
    std::thread([&] { av_log(context, AV_LOG_ERROR, "the reason, from a worker\n"); }).join();
    const std::string failure =
        failure_of([&] { check_av(AVERROR(EINVAL), "encoding failed for %1: %2", "v.mp4", context); });
    EXPECT_NE(failure.find("the reason, from a worker"), std::string::npos) << failure;
    avcodec_free_context(&context);
}
