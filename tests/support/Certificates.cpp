/*
 * Makes a key and a certificate in memory with OpenSSL, then writes both out. The signature covers
 * the other fields, so signing comes after all of them are set. Nothing is written until signing
 * has succeeded, so an earlier failure leaves the two files as they were.
 */
#include "support/Certificates.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace tovalin {
namespace {

constexpr long kLife = 24 * 60 * 60;  // Seconds; a test or a run of the bench takes far less.

}  // namespace

void WriteCertificate(const std::string& certificateFile, const std::string& keyFile) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  if (!key || !certificate) throw std::runtime_error("cannot make a key and a certificate");
  X509* made = certificate.get();
  // The field counts from zero, so 2 means version 3, the one that allows extensions.
  X509_set_version(made, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(made), 1);
  // Valid from a minute ago, so that a clock slightly behind still accepts it.
  X509_gmtime_adj(X509_getm_notBefore(made), -60);
  X509_gmtime_adj(X509_getm_notAfter(made), kLife);
  X509_set_pubkey(made, key.get());
  X509_NAME* name = X509_get_subject_name(made);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(made, name);
  // Clients check an IP address against this extension. Adding it stores a copy, so it is freed
  // here whether or not that worked.
  X509_EXTENSION* address =
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
  const bool named = address && X509_add_ext(made, address, -1) == 1;
  X509_EXTENSION_free(address);
  // Signing returns the signature's size, and zero on failure.
  if (!named || X509_sign(made, key.get(), EVP_sha256()) <= 0) {
    throw std::runtime_error("cannot sign a certificate");
  }

  const auto write = [](const std::string& file, auto&& print) {
    const std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new_file(file.c_str(), "w"), BIO_free);
    if (!out || print(out.get()) != 1) throw std::runtime_error("cannot write " + file);
  };
  write(certificateFile, [made](BIO* out) { return PEM_write_bio_X509(out, made); });
  write(keyFile, [&key](BIO* out) {
    return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  });
}

}  // namespace tovalin
