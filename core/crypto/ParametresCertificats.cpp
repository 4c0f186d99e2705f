#include "core/crypto/ParametresCertificats.h"

#include <openssl/evp.h>

#include <mutex>

namespace qv {

namespace {

// The built-in resource certificate (RSA-2048, key and data encipherment), PKCS#12.
constexpr const char* KPfxIntegre =
    "MIIKlAIBAzCCCkoGCSqGSIb3DQEHAaCCCjsEggo3MIIKMzCCBHIGCSqGSIb3DQEHBqCCBGMwggRfAgEAMIIEWAYJKoZIhvcNAQcB"
    "MFcGCSqGSIb3DQEFDTBKMCkGCSqGSIb3DQEFDDAcBAg6UXNQkuax3QICCAAwDAYIKoZIhvcNAgkFADAdBglghkgBZQMEASoEEGbR"
    "u9HuL+5ysUKYd5GcOr2AggPwEKnDO8iAEOn4jMP1oDaiKnuOvhbZMKOBUcMrRvwQhtyjK4Zem3gvxzPRGHLbK4NUyPTMamVC4iPU"
    "q/q6A+7+l+r9+egIRh0XcvQgdJdgNPOSKh7ipAXVToea+mQAEPANh53BqWVh3anq6w4TZK4eGK7fvpsGPCNu+Oa+C69yDmiCdTCK"
    "fiif2kD6fnhIXRqx++2+dzkn6I7JPoXNQM59jCWtIXOdVrnliZedfVvmpq7s33bpTkR91oivFIKyigaKHoGuPUdnL931JzJ7NWs1"
    "IQUeFZWrz3JHK+Y4nvv74qPv+DB+Tf15P7NxupdXLtyY5Is5URmCiJUes9w9YhcZfH+pDnW941THnQ7rGK71V/bHtRPqenmrQQB7"
    "WHQHTswQPkOa4Dc5yBnqd3+JzKAKYXNYZtJMtBTNswd2NJdlRlX7Fipg1WE8spDevZlADEqZ3LnpaxPU3e3Er52RGyeoRWzqynU9"
    "h5zOPZ+479PSx//UMGXhp8yLHN4e0fR+WZTYYZq4OJyzOffXoUwyux1nQ+m8XL5AxQfApo8HtIx8hSDR+lzsr4F76VYW6StWvfu5"
    "wtuSdAS22UIjQJmplNFG5PBjTW9SjbLceExFVQwUI9iKemvgcZjdfTQW7Tz4RP77HPMEzUyrE4dRVeKL/mfDNUfVFvkaByV5AgNy"
    "CKAutPRtW13dRupw82/FJylf5E9IPnIxct+giFzjZkmlUS5qhcb6hHYP6AFaoCdLrdNqdOMInL5V+0rRcbZt8ZAjczGqF5dWTASA"
    "uBvB7xazFqXzO7DZ1icXI5jMsyNdrVLU+f20cU2AWVrkvmJlrBrb/TjG/G64sR6Ks2iZqlgGE+hn2JING+2iqHBMZDAAD8BOcAcb"
    "vRlbqcYyUjsQAdJPRRlP6+B33ji5xANKhs3Ud7oHAqLzIPbRqMUAJwLAjIOeVsYKL5nVY9QludKPmUDFiM12Yjxnfh88VVuVfL8f"
    "X3eozDmLhV/5JxrYoMBl2tjH11IlZZsA3m46iVxkWHfyTg7ZITK9YiB6YB2fFYZQ2vu9YrwvtNuN7D9QcYJEqX17hSUr0TsplWdm"
    "C5th56YBbZuZ3vSI6akjEXvki9inKxo9nWXeEdn5tmaa7FBtKPS29Wxv0b//5isIiafrCsGzdfioMybOgFYOj4DjJT12jhewUOzc"
    "V6MYH7/lN3JWtLNlQw5UibcfOpWV0M7g9waksRGRlzSiTszieI6dZDzxz6RFhsdr0Gh2Ecd8sl9XUVvwqPi3uukz4oDkk5Foux00"
    "DK80GWQczUSCIXhanxDeUuKxom0mpJdSTY+2tBO0EPRxgNTKLglmvRgd3I05720q/sDiMIIFuQYJKoZIhvcNAQcBoIIFqgSCBaYw"
    "ggWiMIIFngYLKoZIhvcNAQwKAQKgggUxMIIFLTBXBgkqhkiG9w0BBQ0wSjApBgkqhkiG9w0BBQwwHAQIxgWnLNJ62d4CAggAMAwG"
    "CCqGSIb3DQIJBQAwHQYJYIZIAWUDBAEqBBB8gHQNLHzO9q+xiw01vwZwBIIE0CslpLmus+oZ4NvabbkucKc1qAUTTL90n1Ff3usb"
    "jdTquVnFYNvzLek8SrsKGlmZrFxqBHKclZlrzmShywp+gEdBnQvQiJLeasaVjCOW1DWTj0Pia0ewVoO15P1RJ1NkqhwBxMYJl12b"
    "iFxcS7TfNs98Glmq/RumERQxCQjEf4wstyObq8PMNoNUZaSbs9sNXEcXpU1eqDjfpX0GQZSGJ0PoLSNXtbp92TDvprgan0WJRV2E"
    "E1iRYYnuG79tewX/FxD+Q1ZFchNlR/s7N4BKIxA0LuqXEUH90Blbr6oH9SExSBFPzKDn1fkGYfXvZvDwkAB11w7JcNiFwCuGO5Nn"
    "f+VbDuL2EhkYVsG6IXwcHtkeabCAqubcVb66HI4YsRZOB+NDtzyAR9hY+EnDhtUVBDu7zhbtld5X0GAxO76WCej9GPuD1q3QjC1/"
    "jvkZmgEuevQ1GdQ9hmS4Ghvq8zojRh0936i2i/FaYSD2H0xczWmi8QaDHS3KK5uufnHK1toNxIV7MP6q0hSsuPaasxcocOM6XUi8"
    "vuazPyVwj1dxReKYdrj55ob7Ud/ZlOkgUQ7nz681zQVMfmssv/HcHG0Y2i0UDn2IenNUxj8NrzecfnWYsRrHfNuUZTPujsCinIYR"
    "/fW0ienOeFATHfL5qiVcerFexe+/rEwxlnia+nx5RfbAz0DFes2EyzG261c0CD/C/JLkDYdC7YdCpH4bING064O2QCM8fVUAmjIv"
    "LJ6141st6/ENWMIXMQIiKFBT1kKfSuLZff/eyXGSZynA0hiHlTRoxFBXnn0No8Ag8lDzhpgcc+gO8+xZodEL3NN6v8tLryZrdi1j"
    "aQrhBX/fj+KEdgjsD5HPMcGCGEGiRrxPAxhpEpXVAcRpNCkYNfc1TLIIJrsuaQeAspkrU6qdZ2/hbtTBinL6NUfmF9pjmJEr8t8l"
    "CX94opAkTVKGR/kKGG0xPu1HOap8AQPzHGDsM736KFzwnvNNJ4L8VpUx4RaQNzGLt+iRuim6jl/wcj4p6PojmTPzXgSOWBnRhPJ8"
    "wt+BPQjq4g4D8r7xrzt8/KS3NAYACWFdy0hK7KguPqJDI2G/xyp9XGRqWg3NfKnOX4ugTUaEu8obt8JCizDrzAkdR7tOHD+XytMq"
    "CZdQsvGBMe2PSxrX3CYaJh4uCidMuYjKYjp0Vic2vlRDMXxRIIXfPWRANEtZ7u1eLvZhy5Xx+io9/idib2zlN6DCCD6TJ6O9vS/W"
    "XpSXnhonFxhIsiAJbvCw1X2IxCyzcdagr+IQRx8Iy4jPbHZAx8u5QA4180EP2ESEmLZR3IWcpwctbjmi6ZEySnBoE7ylTrDP0+nV"
    "Z2S1VB6MTdxQxWlto0hEpptSjPtACi6D0YAY2NxmnuKj9NR2YGmNdE/70OP/oyhY1KBuy2p+fmyngpAxJ0+uYKiODq/BKNiRdx1M"
    "GG6pLHGJz8ZmBLTNJ/FqxtJJ54cBufGk2GoeSwjdieoV3qWcjs8krlG74vSQbCEMPTuaY4wbu8FnWWNJCKdKyClWz5XF0mmkVyH9"
    "EWw2/0vpUIxdqs5xt8XSVQcVNXNo6SSVYse04e7icqeFTBQvOBBLpf5UXPV5fXklkbZ1molu+cj3ZmIo/8RVucpXy6GyMf2tBjEr"
    "sHsPMVowIwYJKoZIhvcNAQkVMRYEFCbz+FUM56UOL2Ju7Ed9SZzetIvNMDMGCSqGSIb3DQEJFDEmHiQAUQB2AFMAZQByAHYAZQBy"
    "ACAAcgBlAHMAcwBvAHUAcgBjAGUwQTAxMA0GCWCGSAFlAwQCAQUABCDOYglomVID6SEWc/HOdgSpDSGfIQ14D2QcBPch1ugyogQI"
    "BEn+HVg2mI8CAggA"
    ;

TypeOctets DecoderBase64(std::string_view ATexte) {
  TypeOctets LOctets(ATexte.size() / 4 * 3);
  const int LTaille = EVP_DecodeBlock(LOctets.data(), reinterpret_cast<const unsigned char*>(ATexte.data()),
                                      static_cast<int>(ATexte.size()));
  if (LTaille < 0) return {};
  size_t LRembourrage = 0;
  for (size_t I = ATexte.size(); I > 0 && ATexte[I - 1] == '='; --I) ++LRembourrage;
  LOctets.resize(static_cast<size_t>(LTaille) - LRembourrage);
  return LOctets;
}

TypeParametresCertificats Defauts() {
  TypeParametresCertificats L;
  L.PfxRessource = DecoderBase64(KPfxIntegre);
  return L;
}

std::mutex GVerrou;
TypeParametresCertificats GParametres = Defauts();

}  // namespace

TypeParametresCertificats ParametresCertificats() {
  std::lock_guard LVerrou(GVerrou);
  return GParametres;
}

void DefinirParametresCertificats(const TypeParametresCertificats& AParametres) {
  std::lock_guard LVerrou(GVerrou);
  GParametres = AParametres;
}

}  // namespace qv
