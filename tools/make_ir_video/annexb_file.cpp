/*
 * Opens a raw H.264 file with the demuxer named outright and hands out its video packets one by
 * one as byte vectors. open() has to succeed before next(), which reads through the format context
 * and packet set up there. The destructor frees both, also after an open() that failed halfway.
 */
#include "annexb_file.h"

extern "C" {
#include <libavformat/avformat.h>
}

bool AnnexBFile::open(const std::string& path, int fps)
{
    const AVInputFormat* raw = av_find_input_format("h264");
    AVDictionary* options = nullptr;
    av_dict_set_int(&options, "framerate", fps, 0);
    const int r = avformat_open_input(&m_format, path.c_str(), raw, &options);
    av_dict_free(&options);
    if (r < 0 || avformat_find_stream_info(m_format, nullptr) < 0)
        return false;
    m_stream = av_find_best_stream(m_format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (m_stream < 0)
        return false;
    const AVCodecParameters* par = m_format->streams[m_stream]->codecpar;
    m_width = par->width;
    m_height = par->height;
    // A first byte of 0 points to start codes; an avcC block begins with 1 and is left out.
    if (par->extradata_size > 4 && par->extradata[0] == 0)
        m_config.assign(par->extradata, par->extradata + par->extradata_size);
    m_packet = av_packet_alloc();
    return m_packet != nullptr;
}

bool AnnexBFile::next(std::vector<uint8_t>& packet)
{
    while (av_read_frame(m_format, m_packet) >= 0) {
        if (m_packet->stream_index != m_stream || m_packet->size < 4) {
            av_packet_unref(m_packet);
            continue;
        }
        const uint8_t* d = m_packet->data;
        // 00 00 01 gets one more zero in front; a four-byte code stays as it is.
        const bool shortCode = d[0] == 0 && d[1] == 0 && d[2] == 1;
        packet.clear();
        if (shortCode)
            packet.push_back(0);
        packet.insert(packet.end(), d, d + m_packet->size);
        av_packet_unref(m_packet);
        return true;
    }
    return false;
}

AnnexBFile::~AnnexBFile()
{
    av_packet_free(&m_packet);
    avformat_close_input(&m_format);
}
