// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/h264/mixing_stream.hpp"

#include <algorithm>

namespace tarnquill::h264 {

stream_parameters mixing_stream(const stream_parameters& coded, int reordered) {
    stream_parameters stream = coded;
    sequence_parameter_set& sps = stream.sps;
    sps.pic_order_cnt_type = 0;
    sps.log2_max_pic_order_cnt_lsb_minus4 = mixing_order_bits - 4;
    sps.max_num_ref_frames = std::max(2u, sps.max_num_ref_frames);
    // The VUI as it was (added when the stream had none), with room for the
    // pictures reordered and the reference frames.
    vui_parameters& vui = sps.vui;
    sps.vui_parameters_present_flag = true;
    // Where the stream had no restrictions, the fields hold what a decoder
    // infers without them (vui_parameters' defaults).
    vui.bitstream_restriction_flag = true;
    vui.max_num_reorder_frames = static_cast<unsigned>(reordered);
    vui.max_dec_frame_buffering = std::max(vui.max_dec_frame_buffering, sps.max_num_ref_frames);
    stream.pps.weighted_bipred_idc = 1;  // explicit
    return stream;
}

}  // namespace tarnquill::h264
