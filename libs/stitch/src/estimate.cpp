/*
 * Refines camera rotations by driving OpenCV's Levenberg-Marquardt solver from estimate(), while
 * the derived class supplies the parameters, residuals and derivatives. cam_params_ is the shared
 * state: each solver step is copied into it, and calcError and calcJacobian read it from there.
 * The edges and the inlier total must be fixed before the solver is built, since they set the
 * number of residual rows. The result is checked before any camera is written, and finally all
 * rotations are expressed relative to the reference camera.
 */
#include "estimate.h"

#include <opencv2/calib3d.hpp>
#include <opencv2/calib3d/calib3d_c.h>
#include <opencv2/core/core_c.h>
#include <opencv2/stitching/detail/motion_estimators.hpp>
#include <opencv2/stitching/detail/util.hpp>

#include <cfloat>
#include <cmath>

namespace panostitch {

using cv::Size;
using cv::detail::CameraParams;
using cv::detail::ImageFeatures;
using cv::detail::MatchesInfo;

// The solver stops after 1000 iterations or once the change falls below DBL_EPSILON, unless
// setTermCriteria replaces these limits.
BundleAdjusterBaseIR::BundleAdjusterBaseIR(int num_params_per_cam, int num_errs_per_measurement)
    : num_params_per_cam_(num_params_per_cam),
      num_errs_per_measurement_(num_errs_per_measurement),
      term_criteria_(cv::TermCriteria::COUNT + cv::TermCriteria::EPS, 1000, DBL_EPSILON)
{
    setRefinementMask(cv::Mat::ones(3, 3, CV_8U));
}

void BundleAdjusterBaseIR::setRefinementMask(const cv::Mat &mask)
{
    CV_Assert(mask.type() == CV_8U && mask.size() == Size(3, 3));
    refinement_mask_ = mask.clone();
}

bool BundleAdjusterBaseIR::refinedParamsUsable(const cv::Mat &cam_params, int num_images, int reference)
{
    // Tested first because a comparison with NaN is false, so a NaN angle would slip past the
    // kMinRotation test below.
    for (int r = 0; r < cam_params.rows; ++r)
        if (std::isnan(cam_params.at<double>(r, 0)))
            return false;
    // Only rotations between cameras mean anything: the solver may turn all of them together,
    // and the reference camera ends at the identity anyway.
    cv::Mat R_ref;
    cv::Rodrigues(cam_params.rowRange(reference * 3, reference * 3 + 3), R_ref);
    for (int i = 0; i < num_images; ++i) {
        if (i == reference)
            continue;
        cv::Mat R;
        cv::Rodrigues(cam_params.rowRange(i * 3, i * 3 + 3), R);
        cv::Mat relative;
        // This product is the turn between the two cameras, and the length of its rotation vector
        // is the angle in radians. The limit of 0.01 is about 0.57 degrees.
        cv::Rodrigues(R_ref.t() * R, relative);
        if (cv::norm(relative) < kMinRotation)
            return false;
    }
    return true;
}

bool BundleAdjusterBaseIR::estimate(const std::vector<ImageFeatures> &features,
                                    const std::vector<MatchesInfo> &pairwise_matches,
                                    std::vector<CameraParams> &cameras)
{
    num_images_ = int(features.size());
    CV_Assert(num_images_ > 0 && cameras.size() == features.size()
              && pairwise_matches.size() == size_t(num_images_) * size_t(num_images_));
    // Both pointers borrow the caller's vectors for this run only and are reset before either
    // return.
    features_ = features.data();
    pairwise_matches_ = pairwise_matches.data();

    setUpInitialCameraParams(cameras);

    edges_.clear();
    // Only i < j is visited, so a pair present in the table in both directions counts once. A
    // confidence equal to the threshold is left out.
    for (int i = 0; i < num_images_ - 1; ++i)
        for (int j = i + 1; j < num_images_; ++j)
            if (pairwise_matches_[i * num_images_ + j].confidence > conf_thresh_)
                edges_.emplace_back(i, j);

    total_num_matches_ = 0;
    // This sum sizes the residual vector, so num_inliers must agree with the nonzero entries of
    // inliers_mask; calcError asserts it.
    for (const auto &edge : edges_)
        total_num_matches_ += pairwise_matches_[edge.first * num_images_ + edge.second].num_inliers;

    CvLevMarq solver(num_images_ * num_params_per_cam_, total_num_matches_ * num_errs_per_measurement_,
                     cvTermCriteria(term_criteria_));
    cv::Mat err, jac;
    // matParams is a header over the data of cam_params_, not a copy. Writing through it in the
    // loop therefore updates what calcError and calcJacobian read.
    CvMat matParams = cvMat(cam_params_);
    cvCopy(&matParams, solver.param);

    for (;;) {
        const CvMat *param = nullptr;
        CvMat *jacobian = nullptr;
        CvMat *errors = nullptr;
        // update() advances the solver one stage and sets jacobian and errors to non-null only
        // when it wants them filled for the current parameters.
        const bool proceed = solver.update(param, jacobian, errors);
        // Copied before the exit test, so that the final parameters also reach cam_params_ when
        // the solver stops.
        cvCopy(param, &matParams);
        if (!proceed || !errors)
            break;
        if (jacobian) {
            calcJacobian(jac);
            CvMat tmp = cvMat(jac);
            cvCopy(&tmp, jacobian);
        }
        if (errors) {
            calcError(err);
            CvMat tmp = cvMat(err);
            cvCopy(&tmp, errors);
        }
    }

    // The centre of the maximum spanning tree is the reference: it keeps the identity.
    cv::detail::Graph span_tree;
    std::vector<int> span_tree_centers;
    cv::detail::findMaxSpanningTree(num_images_, pairwise_matches, span_tree, span_tree_centers);

    const bool usable = refinedParamsUsable(cam_params_, num_images_, span_tree_centers[0]);
    features_ = nullptr;
    // cameras has only been read up to here, which is what leaves it unchanged on failure.
    if (!usable) {
        pairwise_matches_ = nullptr;
        return false;
    }

    obtainRefinedCameraParams(cameras);

    // Normalise the motion.
    const cv::Mat R_inv = cameras[size_t(span_tree_centers[0])].R.inv();
    for (CameraParams &camera : cameras)
        camera.R = R_inv * camera.R;
    pairwise_matches_ = nullptr;
    return true;
}

BundleAdjusterRayIR::BundleAdjusterRayIR() : BundleAdjusterBaseIR(3, 3) {}

void BundleAdjusterRayIR::setUpInitialCameraParams(const std::vector<CameraParams> &cameras)
{
    cam_params_.create(num_images_ * 3, 1, CV_64F);
    cv::SVD svd;
    for (int i = 0; i < num_images_; ++i) {
        // Overwritten on each pass, so the last camera's value remains and serves all cameras in
        // calcError.
        focal_ = cameras[size_t(i)].focal;

        svd(cameras[size_t(i)].R, cv::SVD::FULL_UV);
        // Dropping the singular values gives the orthogonal matrix nearest to R, which removes
        // scale and rounding drift before the conversion to a rotation vector.
        cv::Mat R = svd.u * svd.vt;
        // An orthogonal matrix with determinant -1 is a reflection. Negating a 3 x 3 matrix flips
        // the sign of its determinant and makes it a rotation.
        if (cv::determinant(R) < 0)
            R *= -1;

        cv::Mat rvec;
        cv::Rodrigues(R, rvec);
        CV_Assert(rvec.type() == CV_32F);
        cam_params_.at<double>(i * 3, 0) = rvec.at<float>(0, 0);
        cam_params_.at<double>(i * 3 + 1, 0) = rvec.at<float>(1, 0);
        cam_params_.at<double>(i * 3 + 2, 0) = rvec.at<float>(2, 0);
    }
}

// Writes only R, converted back to the 32-bit floats that setUpInitialCameraParams asserts on
// input; focal lengths and other camera fields keep their values.
void BundleAdjusterRayIR::obtainRefinedCameraParams(std::vector<CameraParams> &cameras) const
{
    for (int i = 0; i < num_images_; ++i) {
        cv::Mat R;
        cv::Rodrigues(cam_params_.rowRange(i * 3, i * 3 + 3), R);
        R.convertTo(cameras[size_t(i)].R, CV_32F);
    }
}

namespace {

// R * inverse(K) for a camera with the given focal length and the principal point in the
// middle of its feature image: keypoint (x, y, 1) to viewing ray.
cv::Matx33d rayMatrix(const cv::Mat &rvec, double focal, const cv::Size &img_size)
{
    cv::Matx33d R;
    cv::Rodrigues(rvec, R);
    const cv::Matx33d K(focal, 0, img_size.width * 0.5, 0, focal, img_size.height * 0.5, 0, 0, 1);
    return R * K.inv();
}

cv::Vec3d unitRay(const cv::Matx33d &M, const cv::Point2f &p)
{
    // Scaling to length 1 makes the residual depend on the ray's direction alone, not on how far
    // the keypoint lies from the image centre.
    const cv::Vec3d ray = M * cv::Vec3d(p.x, p.y, 1.0);
    return ray / cv::norm(ray);
}

} // namespace

void BundleAdjusterRayIR::calcError(cv::Mat &err)
{
    err.create(total_num_matches_ * 3, 1, CV_64F);
    double *out = err.ptr<double>();
    // Equals focal_ when that is positive, and scales ray differences to roughly pixels: at a
    // focal length of 500, rays 0.002 apart give a residual of 1.
    const double mult = std::sqrt(focal_ * focal_);
    // Counts inliers across all edges, so each match keeps the same three rows in every call.
    // calcJacobian relies on that when it subtracts two results row by row.
    int m = 0;
    for (const auto &edge : edges_) {
        const int i = edge.first;
        const int j = edge.second;
        const ImageFeatures &features1 = features_[i];
        const ImageFeatures &features2 = features_[j];
        const MatchesInfo &matches_info = pairwise_matches_[i * num_images_ + j];
        const cv::Matx33d M1 = rayMatrix(cam_params_.rowRange(i * 3, i * 3 + 3), focal_, features1.img_size);
        const cv::Matx33d M2 = rayMatrix(cam_params_.rowRange(j * 3, j * 3 + 3), focal_, features2.img_size);
        CV_Assert(matches_info.inliers_mask.size() == matches_info.matches.size());

        for (size_t k = 0; k < matches_info.matches.size(); ++k) {
            if (!matches_info.inliers_mask[k])
                continue;
            const cv::DMatch &match = matches_info.matches[k];
            CV_Assert(m < total_num_matches_ && match.queryIdx >= 0 && match.trainIdx >= 0
                      && size_t(match.queryIdx) < features1.keypoints.size()
                      && size_t(match.trainIdx) < features2.keypoints.size());
            const cv::Vec3d r1 = unitRay(M1, features1.keypoints[size_t(match.queryIdx)].pt);
            const cv::Vec3d r2 = unitRay(M2, features2.keypoints[size_t(match.trainIdx)].pt);
            out[3 * m] = mult * (r1[0] - r2[0]);
            out[3 * m + 1] = mult * (r1[1] - r2[1]);
            out[3 * m + 2] = mult * (r1[2] - r2[2]);
            ++m;
        }
    }
    CV_Assert(m == total_num_matches_);
}

// Central differences: each parameter is moved by 0.001 radians both ways and the residuals are
// recomputed. That costs six calcError calls per camera, or 24 for four images.
void BundleAdjusterRayIR::calcJacobian(cv::Mat &jac)
{
    jac.create(total_num_matches_ * 3, num_images_ * 3, CV_64F);
    const double step = 1e-3;
    for (int i = 0; i < num_images_; ++i) {
        for (int p = 0; p < 3; ++p) {
            double &param = cam_params_.at<double>(i * 3 + p, 0);
            const double value = param;
            param = value - step;
            calcError(err1_);
            param = value + step;
            calcError(err2_);
            for (int r = 0; r < jac.rows; ++r)
                jac.at<double>(r, i * 3 + p) = (err2_.at<double>(r, 0) - err1_.at<double>(r, 0)) / (2 * step);
            // Restored before the next parameter, otherwise later columns would be taken at a
            // shifted point and the solver's current parameters would be lost.
            param = value;
        }
    }
}

} // namespace panostitch
