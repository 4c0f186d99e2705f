#include "core/crypto/ContexteSecuriteTLS.h"
#include "core/crypto/ContexteCertificat.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <strings.h>

#include "core/base/Formater.h"

namespace qv {

namespace {

std::mutex GVerrou;
TypeParametresTLS GParametres;

constexpr std::string_view KErreurTls = "Impossible de sécuriser l'échange avec TLS (0x%0:8x - %1:s)";

[[noreturn]] void LeverErreurTls(unsigned long ACode, const std::string& ATexte) {
  throw Exception(Formater(KErreurTls, {static_cast<uint32_t>(ACode), ATexte}));
}

// The oldest queued library error, with the verification result when that is the cause.
[[noreturn]] void LeverErreurSsl(SSL* ASsl) {
  const unsigned long LCode = ERR_peek_error();
  char LTexte[256] = "erreur inconnue";
  if (LCode != 0) ERR_error_string_n(LCode, LTexte, sizeof(LTexte));
  ERR_clear_error();
  std::string LMessage = LTexte;
  if (ASsl) {
    const long LVerification = SSL_get_verify_result(ASsl);
    if (LVerification != X509_V_OK) LMessage += std::string(" : ") + X509_verify_cert_error_string(LVerification);
  }
  LeverErreurTls(LCode, LMessage);
}

bool HoteSansVerification(const std::string& ANom) {
  const TypeParametresTLS LParametres = ParametresTLS();
  return std::any_of(LParametres.HotesSansVerification.begin(), LParametres.HotesSansVerification.end(),
                     [&](const std::string& H) { return strcasecmp(H.c_str(), ANom.c_str()) == 0; });
}

// Called by the library when the server asks for a client certificate.
int RappelCertificatClient(SSL* ASsl, X509** ACertificat, EVP_PKEY** ACle);

class TInfoIdentificationTLSClient : public TAvecInterfaces<TObjetInterfacable, IInfoIdentificationTLS> {
public:
  TInfoIdentificationTLSClient(std::string ANomServeur, bool AAnciennesVersions, TRef<ICertificat> ACertificat,
                               uint32_t AFlags)
      : TAvecInterfaces(true),
        FCertificat(std::move(ACertificat)),
        FFlagsContexte(AFlags),
        FAnciennesVersions(AAnciennesVersions),
        FNomServeur(std::move(ANomServeur)) {
    FConfiguration = SSL_CTX_new(TLS_client_method());
    if (!FConfiguration) LeverErreurSsl(nullptr);
    const TypeParametresTLS LParametres = ParametresTLS();
    // Old versions only where both the caller and the settings allow them.
    const bool LAnciennes = AAnciennesVersions && LParametres.AutoriserAnciennesVersions;
    if (LAnciennes) SSL_CTX_set_security_level(FConfiguration, 0);
    SSL_CTX_set_min_proto_version(FConfiguration, LAnciennes ? TLS1_VERSION : TLS1_2_VERSION);
    const int LChargement = LParametres.FichierAutorites.empty()
                                ? SSL_CTX_set_default_verify_paths(FConfiguration)
                                : SSL_CTX_load_verify_locations(FConfiguration, LParametres.FichierAutorites.c_str(), nullptr);
    if (LChargement != 1) {
      SSL_CTX_free(FConfiguration);
      LeverErreurSsl(nullptr);
    }
    SSL_CTX_set_verify(FConfiguration, HoteSansVerification(FNomServeur) ? SSL_VERIFY_NONE : SSL_VERIFY_PEER, nullptr);
    SSL_CTX_set_client_cert_cb(FConfiguration, &RappelCertificatClient);
    if (FCertificat) {
      const TPtrContexteCertificat LContexte = FCertificat->GetContexte();
      if (!LContexte || SSL_CTX_use_certificate(FConfiguration, LContexte->Certificat) != 1 ||
          SSL_CTX_use_PrivateKey(FConfiguration, AcquerirClePrivee(LContexte, 0)) != 1) {
        SSL_CTX_free(FConfiguration);
        LeverErreurSsl(nullptr);
      }
    }
  }
  ~TInfoIdentificationTLSClient() override { SSL_CTX_free(FConfiguration); }

  TRef<IInfoIdentificationTLS> IdentificationAvecCertificatClient(const std::vector<std::string>& AAutorites) override {
    if (FCertificat || (FFlagsContexte & KTlsUtiliserIdentificationFournie))
      throw Exception("Impossible de trouver un certificat client pour poursuivre l'échange TLS - Autorité de certification : " +
                      (AAutorites.empty() ? std::string() : AAutorites.front()));
    TRef<ICertificat> LTrouve;
    if (!AAutorites.empty()) {
      try {
        for (const auto& LCertificat : OuvrirMagasinCertificats("MY", false)->Certificats()) {
          bool LCle = false;
          if (!(LCertificat->GetUsagesEtendus() & KUsageAuthentificationClient) ||
              !LCertificat->AccesClePrivee(LCle, 0) || !LCle)
            continue;
          const std::string LEmetteur = [&] {
            X509_NAME* N = X509_get_issuer_name(LCertificat->GetContexte()->Certificat);
            char LTexte[512];
            X509_NAME_oneline(N, LTexte, sizeof(LTexte));
            return std::string(LTexte);
          }();
          if (std::find(AAutorites.begin(), AAutorites.end(), LEmetteur) != AAutorites.end()) {
            LTrouve = LCertificat;
            break;
          }
        }
      } catch (const Exception&) {
        // No user store: no certificate.
      }
    }
    const uint32_t LFlags = LTrouve ? FFlagsContexte : FFlagsContexte | KTlsUtiliserIdentificationFournie;
    return TRef<IInfoIdentificationTLS>(
        Creer<TInfoIdentificationTLSClient>(FNomServeur, FAnciennesVersions, LTrouve, LFlags));
  }

  bool EstClient() override { return true; }
  std::string GetNomServeur() override { return FNomServeur; }
  TRef<ICertificat> GetCertificat() override { return FCertificat; }
  uint32_t GetFlagsContexte() override { return FFlagsContexte; }
  ssl_ctx_st* GetConfiguration() override { return FConfiguration; }

private:
  TRef<ICertificat> FCertificat;
  uint32_t FFlagsContexte;
  bool FAnciennesVersions;
  std::string FNomServeur;
  SSL_CTX* FConfiguration = nullptr;
};

class TContexteSecuriteTLS : public TAvecInterfaces<TObjetInterfacable, IContexteSecuriteTLS> {
public:
  explicit TContexteSecuriteTLS(TRef<IInfoIdentificationTLS> AIdentification)
      : TAvecInterfaces(true), FIdentification(std::move(AIdentification)) {}
  ~TContexteSecuriteTLS() override { Liberer(); }

  TypeEtatContexteTLS GetEtat() override { return FEtat; }

  void Demarrer() override {
    Protege([&] {
      if (FEtat != ectNouveau && FEtat != ectFerme) ErreurEtat();
      FEtat = ectNegociation;
      Creer();
      Negocier();
    });
  }

  void Terminer() override {
    Protege([&] {
      if (FEtat != ectNegociation && FEtat != ectEtabli) return;
      if (FEtat != ectEtabli) ErreurEtat();
      FEtat = ectFermeture;
      if (SSL_shutdown(FSsl) < 0) LeverErreurSsl(FSsl);
      Vider();
    });
  }

  void Abandonner() override {
    FEtat = ectAbandonne;
    Liberer();
    FAEmettre.clear();
  }

  void Chiffrer(const TypeOctets& ADonnees) override {
    Protege([&] {
      if (FEtat != ectEtabli) ErreurEtat();
      size_t LEcrit = 0;
      while (LEcrit < ADonnees.size()) {
        size_t N = 0;
        if (SSL_write_ex(FSsl, ADonnees.data() + LEcrit, ADonnees.size() - LEcrit, &N) != 1) LeverErreurSsl(FSsl);
        LEcrit += N;
      }
      Vider();
    });
  }

  // Suspends the handshake the first time (a new identification answers); afterwards gives
  // the new identification's certificate, or none.
  int RepondreDemandeCertificat(X509** ACertificat, EVP_PKEY** ACle) {
    if (!FCertificatRepondu) return -1;
    TRef<ICertificat> LCertificat = FIdentification->GetCertificat();
    if (!LCertificat) return 0;
    const TPtrContexteCertificat LContexte = LCertificat->GetContexte();
    EVP_PKEY* LCle = AcquerirClePrivee(LContexte, 0);
    X509_up_ref(LContexte->Certificat);
    EVP_PKEY_up_ref(LCle);
    *ACertificat = LContexte->Certificat;
    *ACle = LCle;
    return 1;
  }

  TypeOctets ExtraireDonneesRecues() override { return std::exchange(FDonneesRecues, {}); }
  TypeOctets ExtraireDonneesAEmettre() override { return std::exchange(FAEmettre, {}); }

  bool TraiterDonneesRecues(const TypeOctets& ADonnees) override {
    bool LResultat = true;
    Protege([&] {
      if (!FSsl) ErreurEtat();
      if (!ADonnees.empty() && BIO_write(FEntree, ADonnees.data(), static_cast<int>(ADonnees.size())) <= 0)
        LeverErreurSsl(FSsl);
      if (FEtat == ectNegociation) Negocier();
      if (FEtat == ectEtabli) Lire();
      if (FEtat == ectFermeture) Fermer();
      Vider();
      // Bytes still waiting are the start of a record.
      LResultat = !FSsl || (BIO_ctrl_pending(FEntree) == 0 && SSL_has_pending(FSsl) == 0);
    });
    return LResultat;
  }

  std::string GetDescriptionConnexion(bool& AObsolete) override {
    if (!FSsl) LeverErreurTls(0, "aucune connexion");
    std::string LTexte;
    switch (SSL_version(FSsl)) {
      case TLS1_VERSION: LTexte = "TLS 1.0"; AObsolete = true; break;
      case TLS1_1_VERSION: LTexte = "TLS 1.1"; AObsolete = true; break;
      case TLS1_2_VERSION: LTexte = "TLS 1.2"; AObsolete = false; break;
      case TLS1_3_VERSION: LTexte = "TLS 1.3"; AObsolete = false; break;
      default: {
        char L[16];
        std::snprintf(L, sizeof(L), "0x%08X", static_cast<unsigned>(SSL_version(FSsl)));
        LTexte = L;
        AObsolete = true;
      }
    }
    LTexte += ", ";
    const SSL_CIPHER* LSuite = SSL_get_current_cipher(FSsl);
    if (!LSuite) return LTexte + "Les informations sur la suite de chiffrement ne sont pas accessibles.";
    char LNumero[16];
    std::snprintf(LNumero, sizeof(LNumero), " (0x%04X)", static_cast<unsigned>(SSL_CIPHER_get_protocol_id(LSuite)));
    return LTexte + std::string(SSL_CIPHER_get_name(LSuite)).substr(0, 64) + LNumero;
  }

private:
  template <class F>
  void Protege(F AAction) {
    try {
      AAction();
    } catch (...) {
      Abandonner();
      throw;
    }
  }

  [[noreturn]] void ErreurEtat() {
    throw Exception(Formater(
        "L'échange ne peut pas être sécurisé avec TLS car le contexte de sécurité SChannel n'est pas dans l'état attendu (%d).",
        {static_cast<int32_t>(FEtat)}));
  }


  void Creer() {
    Liberer();
    FSsl = SSL_new(FIdentification->GetConfiguration());
    if (!FSsl) LeverErreurSsl(nullptr);
    FEntree = BIO_new(BIO_s_mem());
    FSortie = BIO_new(BIO_s_mem());
    SSL_set_bio(FSsl, FEntree, FSortie);
    SSL_set_app_data(FSsl, this);
    SSL_set_connect_state(FSsl);
    const std::string LNom = FIdentification->GetNomServeur();
    if (!LNom.empty() && SSL_set_tlsext_host_name(FSsl, LNom.c_str()) != 1) LeverErreurSsl(FSsl);
    if (!HoteSansVerification(LNom) && SSL_set1_host(FSsl, LNom.c_str()) != 1) LeverErreurSsl(FSsl);
  }

  void Liberer() {
    SSL_free(FSsl);  // frees both BIOs
    FSsl = nullptr;
    FEntree = FSortie = nullptr;
  }

  void Negocier() {
    const int LRetour = SSL_do_handshake(FSsl);
    if (LRetour == 1) {
      FEtat = ectEtabli;
    } else {
      const int LErreur = SSL_get_error(FSsl, LRetour);
      if (LErreur == SSL_ERROR_WANT_X509_LOOKUP) {
        ChangerIdentification();
        return;
      }
      if (LErreur != SSL_ERROR_WANT_READ && LErreur != SSL_ERROR_WANT_WRITE) LeverErreurSsl(FSsl);
    }
    Vider();
  }

  // The server asked for a client certificate: a new identification answers it, from the
  // authorities the server names.
  void ChangerIdentification() {
    std::vector<std::string> LAutorites;
    const STACK_OF(X509_NAME)* LListe = SSL_get0_peer_CA_list(FSsl);
    for (int I = 0; LListe && I < sk_X509_NAME_num(LListe); ++I) {
      char LTexte[512];
      X509_NAME_oneline(sk_X509_NAME_value(LListe, I), LTexte, sizeof(LTexte));
      LAutorites.emplace_back(LTexte);
    }
    FIdentification = FIdentification->IdentificationAvecCertificatClient(LAutorites);
    FCertificatRepondu = true;
    Negocier();
  }

  void Lire() {
    uint8_t LTampon[16384];
    for (;;) {
      size_t N = 0;
      if (SSL_read_ex(FSsl, LTampon, sizeof(LTampon), &N) == 1) {
        FDonneesRecues.insert(FDonneesRecues.end(), LTampon, LTampon + N);
        continue;
      }
      const int LErreur = SSL_get_error(FSsl, 0);
      if (LErreur == SSL_ERROR_ZERO_RETURN) {
        // The peer's close_notify.
        Vider();
        FEtat = ectFerme;
        Liberer();
        return;
      }
      if (LErreur == SSL_ERROR_WANT_READ || LErreur == SSL_ERROR_WANT_WRITE) return;
      LeverErreurSsl(FSsl);
    }
  }

  void Fermer() {
    const int LRetour = SSL_shutdown(FSsl);
    if (LRetour < 0 && SSL_get_error(FSsl, LRetour) != SSL_ERROR_WANT_READ) LeverErreurSsl(FSsl);
    if (LRetour == 1) {
      Vider();
      FEtat = ectFerme;
      Liberer();
    }
  }

  void Vider() {
    if (!FSortie) return;
    char* LDonnees = nullptr;
    const long LTaille = BIO_get_mem_data(FSortie, &LDonnees);
    if (LTaille > 0) FAEmettre.insert(FAEmettre.end(), LDonnees, LDonnees + LTaille);
    (void)BIO_reset(FSortie);
  }

  TRef<IInfoIdentificationTLS> FIdentification;
  TypeEtatContexteTLS FEtat = ectNouveau;
  SSL* FSsl = nullptr;
  BIO* FEntree = nullptr;
  BIO* FSortie = nullptr;
  bool FCertificatRepondu = false;
  TypeOctets FAEmettre;
  TypeOctets FDonneesRecues;
};

int RappelCertificatClient(SSL* ASsl, X509** ACertificat, EVP_PKEY** ACle) {
  auto* LContexte = static_cast<TContexteSecuriteTLS*>(SSL_get_app_data(ASsl));
  try {
    return LContexte ? LContexte->RepondreDemandeCertificat(ACertificat, ACle) : 0;
  } catch (...) {
    return 0;  // no exception through the library: the exchange goes on without
  }
}

}  // namespace

TypeParametresTLS ParametresTLS() {
  std::lock_guard LVerrou(GVerrou);
  return GParametres;
}

void DefinirParametresTLS(const TypeParametresTLS& AParametres) {
  std::lock_guard LVerrou(GVerrou);
  GParametres = AParametres;
}

TRef<IInfoIdentificationTLS> CreerIdentificationTLSClient(const std::string& ANomServeur, bool AAccepterAnciennesVersions,
                                                          TRef<ICertificat> ACertificat, uint32_t AFlagsContexte) {
  return TRef<IInfoIdentificationTLS>(Creer<TInfoIdentificationTLSClient>(ANomServeur, AAccepterAnciennesVersions,
                                                                           std::move(ACertificat), AFlagsContexte));
}

TRef<IContexteSecuriteTLS> CreerContexteSecuriteTLS(TRef<IInfoIdentificationTLS> AIdentification) {
  return TRef<IContexteSecuriteTLS>(Creer<TContexteSecuriteTLS>(std::move(AIdentification)));
}

}  // namespace qv
