/*
 * Builds a throwaway certificate authority and a server certificate signed by it. Make creates
 * both P-256 keys, has MakeCertificate sign the authority with its own key and then the server
 * certificate with the authority's, and writes the authority certificate as PEM. The keys and the
 * server certificate stay in memory, owned by the smart pointers, and the folder is deleted with
 * the object.
 */
#pragma once

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

namespace net_test {

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertFree {
    void operator()(X509* cert) const { X509_free(cert); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyFree>;
using CertPtr = std::unique_ptr<X509, CertFree>;

inline bool AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) return false;
    // X509_add_ext stores a copy, so ext is freed here whether or not it was added.
    const bool added = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return added;
}

// A certificate for `key`, signed by the issuer (itself when none is given).
inline CertPtr MakeCertificate(EVP_PKEY* key, const char* commonName, const char* altNames, X509* issuer,
                               EVP_PKEY* issuerKey, bool isAuthority, long serial) {
    CertPtr cert(X509_new());
    if (!cert) return nullptr;
    X509* x = cert.get();
    // Versions count from zero, so 2 is X.509 v3, the version that allows extensions.
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), serial);
    // Valid from an hour ago to a day ahead; the backdated start tolerates a small clock
    // difference.
    X509_gmtime_adj(X509_getm_notBefore(x), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x), 86400);
    X509_set_pubkey(x, key);
    X509_NAME* name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName),
                               -1, -1, 0);
    // A self-signed certificate names itself as issuer, so the subject must be filled in before it
    // is copied to the issuer name.
    X509* signer = issuer ? issuer : x;
    X509_set_issuer_name(x, X509_get_subject_name(signer));
    bool ok = true;
    if (isAuthority) {
        ok = ok && AddExtension(x, signer, NID_basic_constraints, "critical,CA:TRUE");
        ok = ok && AddExtension(x, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        ok = ok && AddExtension(x, signer, NID_basic_constraints, "critical,CA:FALSE");
        ok = ok && AddExtension(x, signer, NID_ext_key_usage, "serverAuth");
        if (altNames) ok = ok && AddExtension(x, signer, NID_subject_alt_name, altNames);
    }
    // Signing comes last because the signature covers the names, dates and extensions set above.
    // X509_sign returns the signature length, or 0 on failure.
    ok = ok && X509_sign(x, issuerKey ? issuerKey : key, EVP_sha256()) > 0;
    // The conditional yields a new CertPtr, so cert has to be moved explicitly; a unique_ptr
    // cannot be copied.
    return ok ? std::move(cert) : nullptr;
}

// A certificate authority and one server certificate it signed, with the authority's PEM file written
// to a folder of its own that goes with this object.
struct TestCertificates {
    KeyPtr authorityKey;
    CertPtr authority;
    KeyPtr serverKey;
    CertPtr server;
    std::filesystem::path folder;
    std::filesystem::path authorityFile;

    // altNames such as "IP:127.0.0.1,DNS:localhost".
    bool Make(const char* altNames) {
        authorityKey.reset(EVP_EC_gen("P-256"));
        serverKey.reset(EVP_EC_gen("P-256"));
        if (!authorityKey || !serverKey) return false;
        authority = MakeCertificate(authorityKey.get(), "Test Authority", nullptr, nullptr, nullptr, true, 1);
        if (!authority) return false;
        server = MakeCertificate(serverKey.get(), "test server", altNames, authority.get(),
                                 authorityKey.get(), false, 2);
        if (!server) return false;
        // The process id keeps parallel test processes apart, and the counter keeps several
        // objects in one process apart.
        static int counter = 0;
        folder = std::filesystem::temp_directory_path() /
                 ("net_test_certs_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) return false;
        authorityFile = folder / "authority.pem";
        FILE* file = std::fopen(authorityFile.c_str(), "wb");
        if (!file) return false;
        const bool written = PEM_write_X509(file, authority.get()) == 1;
        std::fclose(file);
        return written;
    }

    ~TestCertificates() {
        // The folder is still empty if Make was not called or failed at a key or certificate.
        if (!folder.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
        }
    }
};

}  // namespace net_test
