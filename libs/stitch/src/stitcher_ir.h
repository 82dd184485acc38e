#pragma once

// The stitching pipeline behind stitchIR: registration on the 8-bit images at a reduced
// resolution, camera estimation with rotation-only bundle adjustment, spherical warping,
// exposure compensation, graph-cut seams and multi-band blending; the plane sets are warped
// with the images' cameras and blended along the images' seams.

#include "estimate.h"

#include <opencv2/core.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/stitching/detail/blenders.hpp>
#include <opencv2/stitching/detail/exposure_compensate.hpp>
#include <opencv2/stitching/detail/matchers.hpp>
#include <opencv2/stitching/detail/motion_estimators.hpp>
#include <opencv2/stitching/detail/seam_finders.hpp>
#include <opencv2/stitching/warpers.hpp>

#include <cstdint>
#include <vector>

namespace panostitch {

class StitcherIR {
public:
    explicit StitcherIR(int pairMode);

    // Returns 0 (stitched), 1 (fewer than two images: the first one is the result), 2 (camera
    // estimation failed) or 3 (bundle adjustment failed). pano is 3-channel 8-bit; panoA and
    // panoB are 1-channel unsigned 16-bit working values, filled only for the composed sets.
    int stitch(const uint8_t *images, const int16_t *planesA, const int16_t *planesB, int width, int height,
               int imageCount, cv::Mat &pano, cv::Mat &panoA, cv::Mat &panoB, bool composeA, bool composeB);

    int setImages(const uint8_t *images, const int16_t *planesA, const int16_t *planesB, int width, int height,
                  int imageCount);
    int matchImages(cv::Mat &pano, cv::Mat &panoA, cv::Mat &panoB);
    // Matches the pairs of the pair mode into pairwise_matches (n x n records).
    void match(const std::vector<cv::detail::ImageFeatures> &features,
               std::vector<cv::detail::MatchesInfo> &pairwise_matches, const cv::UMat &matching_mask);
    int estimateCameraParams();
    // Composes the images held since setImages.
    int composePanorama(cv::Mat &pano, cv::Mat &panoA, cv::Mat &panoB);

    // Series indices of the images kept after grouping.
    const std::vector<int> &component() const { return indices_; }
    const std::vector<cv::detail::CameraParams> &cameras() const { return cameras_; }

private:
    void matchPairs(const std::vector<cv::detail::ImageFeatures> &features,
                    const std::vector<std::pair<int, int>> &pairs,
                    std::vector<cv::detail::MatchesInfo> &pairwise_matches);
    void singleImageResult(cv::Mat &pano, cv::Mat &panoA, cv::Mat &panoB) const;

    bool compose_a_ = false;
    bool compose_b_ = false;
    int pair_mode_;
    std::vector<cv::Mat> imgs_;
    std::vector<cv::Mat> planes_a_;
    std::vector<cv::Mat> planes_b_;
    cv::Ptr<cv::Feature2D> features_finder_;
    cv::Ptr<cv::detail::FeaturesMatcher> features_matcher_;
    std::vector<cv::detail::MatchesInfo> pairwise_matches_;
    cv::UMat matching_mask_;
    std::vector<int> indices_;
    double conf_thresh_ = 1.0;
    cv::Ptr<cv::detail::Estimator> estimator_;
    std::vector<cv::detail::CameraParams> cameras_;
    BundleAdjusterRayIR bundle_adjuster_;
    double warped_image_scale_ = 1.0;
    bool do_wave_correct_ = true;
    cv::detail::WaveCorrectKind wave_correct_kind_ = cv::detail::WAVE_CORRECT_HORIZ;
    cv::Ptr<cv::WarperCreator> warper_;
    int interp_flags_ = cv::INTER_LINEAR;
    cv::Ptr<cv::detail::ExposureCompensator> exposure_comp_;
    cv::Ptr<cv::detail::SeamFinder> seam_finder_;
    cv::Ptr<cv::detail::Blender> blender_;
    cv::Ptr<cv::detail::Blender> blender_a_;
    cv::Ptr<cv::detail::Blender> blender_b_;
    cv::Mat result_mask_;
    cv::Mat result_mask_a_;
    cv::Mat result_mask_b_;
    double work_scale_ = 1.0;
    double seam_scale_ = 1.0;
    double seam_work_aspect_ = 1.0;
    std::vector<cv::detail::ImageFeatures> features_;
    std::vector<cv::Mat> seam_est_imgs_;
    std::vector<cv::Size> full_img_sizes_;
    double registr_resol_ = 0.6;
    double seam_est_resol_ = 0.1;
};

} // namespace panostitch
