#pragma once

// Bundle adjustment of camera rotations for the infrared stitcher: the rays of matched
// keypoints are brought together by Levenberg-Marquardt over the rotation vectors only, with
// one focal length (the last camera's) for every camera.

#include <opencv2/core.hpp>
#include <opencv2/stitching/detail/camera.hpp>
#include <opencv2/stitching/detail/matchers.hpp>

#include <utility>
#include <vector>

namespace panostitch {

class BundleAdjusterBaseIR {
public:
    virtual ~BundleAdjusterBaseIR() = default;

    const cv::Mat refinementMask() const { return refinement_mask_.clone(); }
    // The mask must be 3 x 3, 8-bit; the rotation-only adjuster keeps but does not consult it.
    void setRefinementMask(const cv::Mat &mask);

    double confThresh() const { return conf_thresh_; }
    void setConfThresh(double conf_thresh) { conf_thresh_ = conf_thresh; }

    cv::TermCriteria termCriteria() const { return term_criteria_; }
    void setTermCriteria(const cv::TermCriteria &term_criteria) { term_criteria_ = term_criteria; }

    // Refines the rotations of cameras in place and returns true; returns false with the
    // cameras unchanged when a parameter is not a number or a camera is turned less than
    // kMinRotation radians away from the reference camera (the centre of the spanning tree). pairwise_matches is the n x n table of the n feature sets.
    virtual bool estimate(const std::vector<cv::detail::ImageFeatures> &features,
                          const std::vector<cv::detail::MatchesInfo> &pairwise_matches,
                          std::vector<cv::detail::CameraParams> &cameras);

    // Pairs (i, j), i < j, whose confidence is above the threshold, as used by the last run.
    const std::vector<std::pair<int, int>> &edges() const { return edges_; }
    int totalNumMatches() const { return total_num_matches_; }

    // Shortest rotation, in radians, between a refined camera and the reference camera.
    static constexpr double kMinRotation = 0.01;
    // True when every parameter is a number and every camera but the reference is turned at
    // least kMinRotation away from it (rotation vectors, three rows per camera).
    static bool refinedParamsUsable(const cv::Mat &cam_params, int num_images, int reference);

protected:
    BundleAdjusterBaseIR(int num_params_per_cam, int num_errs_per_measurement);

    virtual void setUpInitialCameraParams(const std::vector<cv::detail::CameraParams> &cameras) = 0;
    virtual void obtainRefinedCameraParams(std::vector<cv::detail::CameraParams> &cameras) const = 0;
    virtual void calcError(cv::Mat &err) = 0;
    virtual void calcJacobian(cv::Mat &jac) = 0;

    cv::Mat refinement_mask_;
    int num_images_ = 0;
    int total_num_matches_ = 0;
    int num_params_per_cam_;
    int num_errs_per_measurement_;
    const cv::detail::ImageFeatures *features_ = nullptr;
    const cv::detail::MatchesInfo *pairwise_matches_ = nullptr;
    double conf_thresh_ = 1.0;
    cv::TermCriteria term_criteria_;
    cv::Mat cam_params_;
    std::vector<std::pair<int, int>> edges_;
};

// Minimises the distances between the viewing rays of matched keypoints; three parameters
// (the rotation vector) per camera.
class BundleAdjusterRayIR : public BundleAdjusterBaseIR {
public:
    BundleAdjusterRayIR();

private:
    void setUpInitialCameraParams(const std::vector<cv::detail::CameraParams> &cameras) override;
    void obtainRefinedCameraParams(std::vector<cv::detail::CameraParams> &cameras) const override;
    void calcError(cv::Mat &err) override;
    void calcJacobian(cv::Mat &jac) override;

    double focal_ = 0.0;
    cv::Mat err1_;
    cv::Mat err2_;
};

} // namespace panostitch
