#include "web/http/CertificatServeur.h"

#include <openssl/err.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/base/Exceptions.h"
#include "core/base/Formater.h"
#include "core/base/Horodatage.h"
#include "core/crypto/Certificat.h"
#include "core/crypto/ContexteCertificat.h"
#include "model/domains/Calendrier.h"
#include "model/domains/UtilitairesValeurs.h"

namespace qv {

namespace {

TypeParametresVerificationCertificat& Parametres() {
  static TypeParametresVerificationCertificat LParametres;
  return LParametres;
}

struct TLibererStore {
  void operator()(X509_STORE* S) const { X509_STORE_free(S); }
};
struct TLibererStoreCtx {
  void operator()(X509_STORE_CTX* C) const { X509_STORE_CTX_free(C); }
};
struct TLibererPile {
  void operator()(STACK_OF(X509) * P) const { sk_X509_pop_free(P, X509_free); }
};
using TStore = std::unique_ptr<X509_STORE, TLibererStore>;
using TStoreCtx = std::unique_ptr<X509_STORE_CTX, TLibererStoreCtx>;
using TPile = std::unique_ptr<STACK_OF(X509), TLibererPile>;

[[noreturn]] void Refuser(const char* AFonction) {
  const unsigned long LCode = ERR_peek_last_error();
  char LTexte[256] = "erreur inconnue";
  if (LCode) ERR_error_string_n(LCode, LTexte, sizeof(LTexte));
  ERR_clear_error();
  throw Exception(Formater("Le certificat ne convient pas (%2:s, 0x%0:.8x) : %1:s",
                           {static_cast<uint32_t>(LCode), std::string(LTexte), std::string(AFonction)}));
}

bool AUneClePriveeAssociee(const TRef<ICertificat>& ACertificat) {
  const TPtrContexteCertificat LContexte = ACertificat->GetContexte();
  const bool LOk = LContexte && LContexte->Certificat && LContexte->Cle &&
                   X509_check_private_key(LContexte->Certificat, LContexte->Cle) == 1;
  ERR_clear_error();
  return LOk;
}

// A machine store, created empty when the machine has none yet.
TRef<IMagasinCertificats> MagasinMachine(const std::string& ANom) {
  std::error_code LErreur;
  const std::filesystem::path LDossier = std::filesystem::path(RacinesMagasins().Machine) / ANom;
  if (std::filesystem::create_directories(LDossier, LErreur))
    std::filesystem::permissions(LDossier, std::filesystem::perms::owner_all, LErreur);
  return OuvrirMagasinCertificats(ANom, true);
}

void AjouterCertificats(const TRef<IMagasinCertificats>& AMagasin, STACK_OF(X509) * APile, X509_STORE* AStore) {
  for (const TRef<ICertificat>& C : AMagasin->Certificats()) {
    const TPtrContexteCertificat LContexte = C->GetContexte();
    if (!LContexte || !LContexte->Certificat) continue;
    if (AStore)
      X509_STORE_add_cert(AStore, LContexte->Certificat);
    else if (X509_up_ref(LContexte->Certificat))
      sk_X509_push(APile, LContexte->Certificat);
  }
  ERR_clear_error();
}

void AjouterAutoritesSysteme(X509_STORE* AStore) {
  const std::string& LDossier = Parametres().DossierAutoritesSysteme;
  if (LDossier.empty())
    X509_STORE_set_default_paths(AStore);
  else
    X509_STORE_load_path(AStore, LDossier.c_str());
  ERR_clear_error();
}

bool EstDansAutoritesSysteme(X509* ACertificat) {
  TStore LStore(X509_STORE_new());
  TStoreCtx LCtx(X509_STORE_CTX_new());
  if (!LStore || !LCtx) return false;
  AjouterAutoritesSysteme(LStore.get());
  if (!X509_STORE_CTX_init(LCtx.get(), LStore.get(), nullptr, nullptr)) return false;
  STACK_OF(X509)* LTrouves = X509_STORE_CTX_get1_certs(LCtx.get(), X509_get_subject_name(ACertificat));
  bool LTrouve = false;
  for (int I = 0; LTrouves && I < sk_X509_num(LTrouves) && !LTrouve; ++I)
    LTrouve = X509_cmp(sk_X509_value(LTrouves, I), ACertificat) == 0;
  sk_X509_pop_free(LTrouves, X509_free);
  ERR_clear_error();
  return LTrouve;
}

// The chain the machine can build for the certificate, whether or not it ends at a trusted
// root: like the system's chain engine, errors are kept out of the building.
std::vector<X509*> Chaine(X509* ACertificat, const std::string& ADossierMagasin, const TRef<IMagasinCertificats>& ARoot,
                          const TRef<IMagasinCertificats>& ACa, TPile& AReferences) {
  TStore LStore(X509_STORE_new());
  TStoreCtx LCtx(X509_STORE_CTX_new());
  AReferences.reset(sk_X509_new_null());
  if (!LStore || !LCtx || !AReferences) Refuser("X509_verify_cert");
  AjouterCertificats(ARoot, nullptr, LStore.get());
  AjouterAutoritesSysteme(LStore.get());
  AjouterCertificats(ACa, AReferences.get(), nullptr);
  // The store the certificate came from holds what was installed with it.
  if (!ADossierMagasin.empty()) {
    const std::string LNom = std::filesystem::path(ADossierMagasin).filename().string();
    try {
      const bool LMachine = std::filesystem::path(ADossierMagasin).parent_path() == RacinesMagasins().Machine;
      AjouterCertificats(OuvrirMagasinCertificats(LNom, LMachine), AReferences.get(), nullptr);
    } catch (const Exception&) {
    }
  }
  X509_STORE_set_verify_cb(LStore.get(), [](int, X509_STORE_CTX*) { return 1; });
  if (!X509_STORE_CTX_init(LCtx.get(), LStore.get(), ACertificat, AReferences.get())) Refuser("X509_STORE_CTX_init");
  if (X509_verify_cert(LCtx.get()) < 0) Refuser("X509_verify_cert");
  ERR_clear_error();
  std::vector<X509*> LChaine;
  STACK_OF(X509)* LConstruite = X509_STORE_CTX_get0_chain(LCtx.get());
  for (int I = 0; LConstruite && I < sk_X509_num(LConstruite); ++I) {
    X509* C = sk_X509_value(LConstruite, I);
    // Kept alive beyond the context by the reference stack.
    if (X509_up_ref(C)) sk_X509_push(AReferences.get(), C);
    LChaine.push_back(C);
  }
  return LChaine;
}

TRef<ICertificat> CertificatDe(X509* ACertificat) {
  unsigned char* LDer = nullptr;
  const int LTaille = i2d_X509(ACertificat, &LDer);
  if (LTaille <= 0) Refuser("i2d_X509");
  const TypeOctets LOctets(LDer, LDer + LTaille);
  OPENSSL_free(LDer);
  return ChargerCertificat(LOctets);
}

}  // namespace

void DefinirParametresVerificationCertificat(TypeParametresVerificationCertificat AParametres) {
  Parametres() = std::move(AParametres);
}

void VerifierCertificatServeur(const TRef<ICertificat>& ACertificat) {
  if (!ACertificat || !ACertificat->GetContexte() || !ACertificat->GetContexte()->Certificat)
    throw Exception("Le certificat est introuvable.");
  if (!(ACertificat->GetUsagesEtendus() & KUsageAuthentificationServeur))
    throw Exception("Le certificat ne convient pas car il n'a pas pour rôle de garantir l'identité d'un serveur distant.");
  if (!AUneClePriveeAssociee(ACertificat))
    throw Exception("Le certificat ne convient pas car il n'y a pas de clé privée associée.");
  const double LAujourdhui = std::floor(Maintenant());
  const double LDebut = ACertificat->GetDateDebut(), LFin = ACertificat->GetDateFin();
  if (LAujourdhui < LDebut || LAujourdhui > LFin)
    throw Exception(Formater("Le certificat n'est valide que du %0:s au %1:s.",
                             {FormaterDate(LDebut, "dd/mm/yyyy"), FormaterDate(LFin, "dd/mm/yyyy")}));
  const TRef<IMagasinCertificats> LRoot = MagasinMachine("ROOT");
  const TRef<IMagasinCertificats> LCa = MagasinMachine("CA");
  TPile LReferences;
  const TPtrContexteCertificat LContexte = ACertificat->GetContexte();
  const std::vector<X509*> LChaine = Chaine(LContexte->Certificat, LContexte->Dossier, LRoot, LCa, LReferences);
  const auto& LEstAdministrateur = Parametres().EstAdministrateur;
  const bool LAdministrateur = LEstAdministrateur ? LEstAdministrateur() : EstMembreAdministrateurs();
  // The server's own certificate comes first; a self-signed one stands alone.
  for (size_t I = 1; I < LChaine.size(); ++I) {
    const TRef<ICertificat> LCertificat = CertificatDe(LChaine[I]);
    const TypeEmpreinteSha1 LEmpreinte = LCertificat->GetEmpreinte();
    if (LRoot->ChercherParEmpreinte(LEmpreinte) || EstDansAutoritesSysteme(LChaine[I]) ||
        LCa->ChercherParEmpreinte(LEmpreinte))
      continue;
    if (!LAdministrateur)
      throw Exception(
          "Le certificat ne convient pas car le certificat racine ou un certificat intermédiaire est manquant. Veuillez "
          "retenter l'opération en exécutant l'application en tant qu'administrateur Windows.");
    LCa->Ajouter(LCertificat, "");
  }
}

}  // namespace qv
