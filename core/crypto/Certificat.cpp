#include "core/crypto/Certificat.h"
#include "core/crypto/ContexteCertificat.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>

#include "core/base/ErreurSysteme.h"
#include "core/base/Formater.h"
#include "platform/RemplacementFichier.h"

namespace qv {

struct TStockageMagasin {
  std::string Dossier;                                 // folder store
  std::vector<TPtrContexteCertificat> Memoire;         // temporary store when Dossier is empty
};

namespace {

constexpr size_t KTailleMaxFichier = 1 << 20;

struct TLibererBio {
  void operator()(BIO* A) const { BIO_free(A); }
};
using TBio = std::unique_ptr<BIO, TLibererBio>;

// The oldest queued library error as code and text, the queue emptied.
[[noreturn]] void LeverErreurOpenSsl(std::string_view AFormat, std::string_view AArgument = {}) {
  const unsigned long LCode = ERR_get_error();
  char LTexte[256] = "erreur inconnue";
  if (LCode != 0) ERR_error_string_n(LCode, LTexte, sizeof(LTexte));
  ERR_clear_error();
  throw Exception(Formater(AFormat, {static_cast<uint32_t>(LCode), std::string(LTexte), AArgument}));
}

[[noreturn]] void LeverErreurErrno(std::string_view AFormat, int AErreur) {
  throw Exception(Formater(AFormat, {static_cast<uint32_t>(AErreur), TexteErreurSysteme(static_cast<uint32_t>(AErreur))}));
}

const EVP_MD* Algorithme(TypeAlgorithmeEmpreinte A) {
  switch (A) {
    case TypeAlgorithmeEmpreinte::Md5: return EVP_md5();
    case TypeAlgorithmeEmpreinte::Sha1: return EVP_sha1();
    case TypeAlgorithmeEmpreinte::Sha256: return EVP_sha256();
  }
  throw EArgumentInvalide("Algorithme d'empreinte inconnu");
}

std::string NomEnTexte(const X509_NAME* ANom, uint32_t AFormat) {
  if (!ANom || X509_NAME_entry_count(ANom) == 0) return {};
  unsigned long LDrapeaux = XN_FLAG_SEP_CPLUS_SPC | XN_FLAG_DN_REV | ASN1_STRFLGS_UTF8_CONVERT;
  if (AFormat == KNomSimple) LDrapeaux |= XN_FLAG_FN_NONE;
  else if (AFormat == KNomOid) LDrapeaux |= XN_FLAG_FN_OID;
  else LDrapeaux |= XN_FLAG_FN_SN;
  TBio LBio(BIO_new(BIO_s_mem()));
  X509_NAME_print_ex(LBio.get(), ANom, 0, LDrapeaux);
  char* LDonnees = nullptr;
  const long LTaille = BIO_get_mem_data(LBio.get(), &LDonnees);
  return std::string(LDonnees, static_cast<size_t>(LTaille));
}

// A name from its "CN=…, O=…" text (most specific part first, as NomEnTexte writes it).
X509_NAME* TexteEnNom(const std::string& ATexte) {
  X509_NAME* LNom = X509_NAME_new();
  std::vector<std::pair<std::string, std::string>> LParties;
  size_t LDebut = 0;
  while (LDebut <= ATexte.size()) {
    size_t LFin = ATexte.find(',', LDebut);
    if (LFin == std::string::npos) LFin = ATexte.size();
    std::string LPartie = ATexte.substr(LDebut, LFin - LDebut);
    LPartie.erase(0, LPartie.find_first_not_of(' '));
    const size_t LEgal = LPartie.find('=');
    if (LEgal == std::string::npos || LEgal == 0) {
      X509_NAME_free(LNom);
      throw Exception(Formater("Impossible de convertir le nom du certificat [0x%0:.8x] : %1:s",
                               {uint32_t{0x80092004}, "nom invalide"}));
    }
    LParties.emplace_back(LPartie.substr(0, LEgal), LPartie.substr(LEgal + 1));
    LDebut = LFin + 1;
  }
  std::reverse(LParties.begin(), LParties.end());
  for (const auto& [LCle, LValeur] : LParties)
    if (!X509_NAME_add_entry_by_txt(LNom, LCle.c_str(), MBSTRING_UTF8,
                                    reinterpret_cast<const unsigned char*>(LValeur.data()),
                                    static_cast<int>(LValeur.size()), -1, 0)) {
      X509_NAME_free(LNom);
      LeverErreurOpenSsl("Impossible de convertir le nom du certificat [0x%0:.8x] : %1:s");
    }
  return LNom;
}

double DateLocale(const ASN1_TIME* ATemps) {
  struct tm LTm {};
  if (!ATemps || ASN1_TIME_to_tm(ATemps, &LTm) != 1) return 0;
  const time_t LUtc = timegm(&LTm);
  struct tm LLocal {};
  if (!localtime_r(&LUtc, &LLocal)) return 0;
  LLocal.tm_hour = LLocal.tm_min = LLocal.tm_sec = 0;
  // Days since 1899-12-30 of the local date.
  const time_t LJour = timegm(&LLocal);
  return static_cast<double>(LJour / 86400 + 25569);
}

TypeOctets LireFichier(const std::string& ANom) {
  const int LFd = open(ANom.c_str(), O_RDONLY | O_CLOEXEC);
  if (LFd < 0) return {};
  TypeOctets LOctets;
  uint8_t LBloc[4096];
  ssize_t LLu;
  while ((LLu = read(LFd, LBloc, sizeof(LBloc))) > 0 && LOctets.size() <= KTailleMaxFichier)
    LOctets.insert(LOctets.end(), LBloc, LBloc + LLu);
  close(LFd);
  if (LOctets.size() > KTailleMaxFichier) return {};
  return LOctets;
}

std::string TexteEmpreinte(const TypeEmpreinteSha1& A) { return EmpreinteSha1EnChaine(A); }

TypeEmpreinteSha1 EmpreinteDe(X509* ACertificat) {
  TypeEmpreinteSha1 LEmpreinte;
  unsigned int LTaille = 0;
  if (!ACertificat || !X509_digest(ACertificat, EVP_sha1(), LEmpreinte.Valeur.data(), &LTaille) || LTaille != 20)
    LeverErreurOpenSsl("Erreur d'évaluation de l'empreinte numérique d'un certificat [0x%0:.8x] : %1:s");
  return LEmpreinte;
}

// A store file: the certificate with its friendly name, then its private key if any.
TPtrContexteCertificat LireFichierCertificat(const std::string& ANom, const std::string& ADossier) {
  const TypeOctets LOctets = LireFichier(ANom);
  if (LOctets.empty()) return nullptr;
  TBio LBio(BIO_new_mem_buf(LOctets.data(), static_cast<int>(LOctets.size())));
  auto LContexte = std::make_shared<TContexteCertificat>();
  LContexte->Certificat = PEM_read_bio_X509_AUX(LBio.get(), nullptr, nullptr, nullptr);
  if (!LContexte->Certificat) {
    ERR_clear_error();
    return nullptr;
  }
  LContexte->Cle = PEM_read_bio_PrivateKey(LBio.get(), nullptr, nullptr, const_cast<char*>(""));
  ERR_clear_error();
  LContexte->Dossier = ADossier;
  return LContexte;
}

std::string ContenuFichier(const TContexteCertificat& AContexte) {
  TBio LBio(BIO_new(BIO_s_mem()));
  if (!PEM_write_bio_X509_AUX(LBio.get(), AContexte.Certificat) ||
      (AContexte.Cle && !PEM_write_bio_PrivateKey(LBio.get(), AContexte.Cle, nullptr, nullptr, 0, nullptr, nullptr)))
    LeverErreurOpenSsl("Échec de l'ajout d'un certificat dans un magasin de certificats [0x%0:.8x] : %1:s");
  char* LDonnees = nullptr;
  const long LTaille = BIO_get_mem_data(LBio.get(), &LDonnees);
  return std::string(LDonnees, static_cast<size_t>(LTaille));
}

void EcrireFichierPrive(const std::string& ANom, const std::string& AContenu) {
  // Readable by the owner only: the file may hold a private key.
  if (const int LErreur = platform::EcrireFichierAtomique(ANom, AContenu.data(), AContenu.size(), 0600))
    LeverErreurErrno("Échec de l'ajout d'un certificat dans un magasin de certificats [0x%0:.8x] : %1:s", LErreur);
}

std::string FichierDe(const std::string& ADossier, const TypeEmpreinteSha1& AEmpreinte) {
  return ADossier + "/" + TexteEmpreinte(AEmpreinte) + ".pem";
}

TypeOctets NumeroSeriePetitBoutiste(X509* ACertificat) {
  BIGNUM* LNombre = ASN1_INTEGER_to_BN(X509_get0_serialNumber(ACertificat), nullptr);
  if (!LNombre) return {};
  TypeOctets LOctets(static_cast<size_t>(BN_num_bytes(LNombre)));
  BN_bn2lebinpad(LNombre, LOctets.data(), static_cast<int>(LOctets.size()));
  BN_free(LNombre);
  return LOctets;
}

// X509_dup leaves the auxiliary part (friendly name) behind; the AUX encoding keeps it.
X509* DupliquerAvecProprietes(X509* ACertificat) {
  unsigned char* LDer = nullptr;
  const int LTaille = i2d_X509_AUX(ACertificat, &LDer);
  if (LTaille <= 0) LeverErreurOpenSsl("Échec de l'ajout d'un certificat dans un magasin de certificats [0x%0:.8x] : %1:s");
  const unsigned char* LPosition = LDer;
  X509* LCopie = d2i_X509_AUX(nullptr, &LPosition, LTaille);
  OPENSSL_free(LDer);
  if (!LCopie) LeverErreurOpenSsl("Échec de l'ajout d'un certificat dans un magasin de certificats [0x%0:.8x] : %1:s");
  return LCopie;
}

std::mutex GVerrouRacines;
TypeRacinesMagasins GRacines;

std::string RacineUtilisateur() {
  if (const char* LConfig = getenv("XDG_CONFIG_HOME"); LConfig && *LConfig)
    return std::string(LConfig) + "/QvServer/certificats";
  const char* LMaison = getenv("HOME");
  return std::string(LMaison ? LMaison : "") + "/.config/QvServer/certificats";
}

class TCertificat : public TAvecInterfaces<TObjetInterfacable, ICertificat> {
public:
  explicit TCertificat(TPtrContexteCertificat AContexte = nullptr) : TAvecInterfaces(true), FContexte(std::move(AContexte)) {}

  TPtrContexteCertificat GetContexte() override { return FContexte; }
  void SetContexte(TPtrContexteCertificat AContexte) override { FContexte = std::move(AContexte); }

  TypeOctets Serialiser() override {
    unsigned char* LDer = nullptr;
    const int LTaille = i2d_X509_AUX(Cert(), &LDer);
    if (LTaille <= 0) LeverErreurOpenSsl("Erreur de sérialisation d'un certificat [0x%0:.8x] : %1:s");
    TypeOctets LOctets(LDer, LDer + LTaille);
    OPENSSL_free(LDer);
    return LOctets;
  }

  void Deserialiser(const TypeOctets& AOctets) override {
    const unsigned char* LPosition = AOctets.data();
    X509* LCertificat = d2i_X509_AUX(nullptr, &LPosition, static_cast<long>(AOctets.size()));
    if (!LCertificat) LeverErreurOpenSsl("Erreur de désérialisation d'un certificat [0x%0:.8x] : %1:s");
    auto LContexte = std::make_shared<TContexteCertificat>();
    LContexte->Certificat = LCertificat;
    FContexte = std::move(LContexte);
  }

  std::string GetNom(uint32_t AFormat) override { return NomEnTexte(X509_get_subject_name(Cert()), AFormat); }

  uint32_t GetUsagesEtendus() override {
    const uint32_t LUsages = X509_get_extended_key_usage(Cert());
    if (LUsages == UINT32_MAX) return 0;  // no extension: nothing listed
    uint32_t LResultat = 0;
    if (LUsages & XKU_SSL_CLIENT) LResultat |= KUsageAuthentificationClient;
    if (LUsages & XKU_SSL_SERVER) LResultat |= KUsageAuthentificationServeur;
    return LResultat;
  }

  uint32_t GetUsagesCle() override {
    X509* LCertificat = Cert();
    if (!(X509_get_extension_flags(LCertificat) & EXFLAG_KUSAGE)) return 0;
    const uint32_t LUsages = X509_get_key_usage(LCertificat);
    static constexpr std::pair<uint32_t, uint32_t> KCorrespondances[] = {
        {KU_ENCIPHER_ONLY, KCleChiffrementSeul},        {KU_CRL_SIGN, KCleSignatureCrl},
        {KU_KEY_CERT_SIGN, KCleSignatureCertificat},    {KU_KEY_AGREEMENT, KCleAccordCle},
        {KU_DATA_ENCIPHERMENT, KCleChiffrementDonnees}, {KU_KEY_ENCIPHERMENT, KCleChiffrementCle},
        {KU_NON_REPUDIATION, KCleNonRepudiation},       {KU_DIGITAL_SIGNATURE, KCleSignatureNumerique}};
    uint32_t LResultat = 0;
    for (const auto& [LBit, LValeur] : KCorrespondances)
      if (LUsages & LBit) LResultat |= LValeur;
    return LResultat;
  }

  double GetDateDebut() override { return DateLocale(X509_get0_notBefore(Cert())); }
  double GetDateFin() override { return DateLocale(X509_get0_notAfter(Cert())); }
  TypeEmpreinteSha1 GetEmpreinte() override { return EmpreinteDe(Cert()); }

  std::string GetNomConvivial() override {
    int LTaille = 0;
    const unsigned char* LAlias = X509_alias_get0(Cert(), &LTaille);
    return LAlias ? std::string(reinterpret_cast<const char*>(LAlias), static_cast<size_t>(LTaille)) : std::string();
  }

  TypeOctets GetPropriete(uint32_t AIdentifiant) override {
    Cert();
    if (AIdentifiant == KProprieteEmpreinteSha1) {
      const auto LEmpreinte = GetEmpreinte();
      return TypeOctets(LEmpreinte.Valeur.begin(), LEmpreinte.Valeur.end());
    }
    if (AIdentifiant == KProprieteNomConvivial) {
      const std::string LNom = GetNomConvivial();
      return TypeOctets(LNom.begin(), LNom.end());
    }
    if (AIdentifiant == KProprieteFournisseurCle)
      return FContexte->Cle ? TypeOctets{1} : TypeOctets{};
    const auto LTrouve = FContexte->Proprietes.find(AIdentifiant);
    return LTrouve == FContexte->Proprietes.end() ? TypeOctets{} : LTrouve->second;
  }

  void SetPropriete(uint32_t AIdentifiant, const TypeOctets& AValeur, uint32_t) override {
    Cert();
    if (AIdentifiant == KProprieteNomConvivial) {
      if (!X509_alias_set1(FContexte->Certificat, AValeur.empty() ? nullptr : AValeur.data(), static_cast<int>(AValeur.size())))
        LeverErreurOpenSsl(KFormatErreurSysteme, "CertSetCertificateContextProperty");
      return;
    }
    if (AIdentifiant == KProprieteEmpreinteSha1 || AIdentifiant == KProprieteFournisseurCle)
      throw Exception(Formater(KFormatErreurSysteme, {uint32_t{EACCES}, TexteErreurSysteme(EACCES),
                                                      "CertSetCertificateContextProperty"}));
    FContexte->Proprietes[AIdentifiant] = AValeur;
  }

  bool AccesClePrivee(bool& APresente, uint32_t) override {
    if (!FContexte || !FContexte->Certificat) return false;
    if (FContexte->Cle) APresente = true;
    return true;
  }

  // The descriptor is the octal mode of the store file that holds the key ("0600", "0640").
  void SetDroitsConteneurClePrivee(const std::string& ADescripteur) override {
    constexpr std::string_view KFormat =
        "Impossible de modifier les droits du conteneur de la clé privée du certificat importé [0x%0:.8x] : %1:s";
    AcquerirClePrivee(FContexte, 0);
    char* LFin = nullptr;
    const unsigned long LMode = std::strtoul(ADescripteur.c_str(), &LFin, 8);
    if (ADescripteur.empty() || *LFin != '\0' || LMode > 0777) LeverErreurErrno(KFormat, EINVAL);
    // Group and others may at most read a private key, and never write it.
    if (LMode & 0022) LeverErreurErrno(KFormat, EPERM);
    if (FContexte->Dossier.empty()) return;  // an imported key lives in memory only
    if (chmod(FichierDe(FContexte->Dossier, GetEmpreinte()).c_str(), static_cast<mode_t>(LMode)) != 0)
      LeverErreurErrno(KFormat, errno);
  }

  TypeOctets Signer(const TypeOctets& ADonnees, TypeAlgorithmeEmpreinte AAlgorithme) override {
    EVP_PKEY* LCle = AcquerirClePrivee(FContexte, 0);
    EVP_MD_CTX* LContexte = EVP_MD_CTX_new();
    size_t LTaille = 0;
    TypeOctets LSignature;
    bool LOk = EVP_DigestSignInit(LContexte, nullptr, Algorithme(AAlgorithme), nullptr, LCle) == 1 &&
               EVP_DigestSign(LContexte, nullptr, &LTaille, ADonnees.data(), ADonnees.size()) == 1;
    if (LOk) {
      LSignature.resize(LTaille);
      LOk = EVP_DigestSign(LContexte, LSignature.data(), &LTaille, ADonnees.data(), ADonnees.size()) == 1;
      LSignature.resize(LTaille);
    }
    EVP_MD_CTX_free(LContexte);
    if (!LOk) LeverErreurOpenSsl("Échec de l'opération de hachage (%2:s, 0x%0:.8x) : %1:s", "CryptSignHash");
    return LSignature;
  }

  bool VerifierSignature(const TypeOctets& ADonnees, const TypeOctets& ASignature,
                         TypeAlgorithmeEmpreinte AAlgorithme) override {
    EVP_PKEY* LPublique = X509_get0_pubkey(Cert());
    if (!LPublique) LeverErreurOpenSsl("Impossible d'importer la clé publique [0x%0:.8x] : %1:s");
    EVP_MD_CTX* LContexte = EVP_MD_CTX_new();
    const int LResultat =
        EVP_DigestVerifyInit(LContexte, nullptr, Algorithme(AAlgorithme), nullptr, LPublique) == 1
            ? EVP_DigestVerify(LContexte, ASignature.data(), ASignature.size(), ADonnees.data(), ADonnees.size())
            : -1;
    EVP_MD_CTX_free(LContexte);
    if (LResultat != 1) LeverErreurOpenSsl("La vérification de la signature a échoué [0x%0:.8x] : %1:s");
    return true;
  }

  TypeOctets Chiffrer(const void* ADonnees, int32_t ALongueur, uint32_t AFlags) override {
    EVP_PKEY* LCle = FContexte && FContexte->Cle ? FContexte->Cle : X509_get0_pubkey(Cert());
    if (!LCle) LeverErreurOpenSsl("Impossible d'importer la clé publique [0x%0:.8x] : %1:s");
    return OperationRsa(LCle, true, ADonnees, ALongueur, AFlags);
  }

  TypeOctets Dechiffrer(const void* ADonnees, int32_t ALongueur, uint32_t AFlags) override {
    return OperationRsa(AcquerirClePrivee(FContexte, 0), false, ADonnees, ALongueur, AFlags);
  }

  bool EstEmisPar(const std::string& AEmetteur, const TypeOctets& ANumeroSerie) override {
    const TypeOctets LSerie = NumeroSeriePetitBoutiste(Cert());
    if (ANumeroSerie.size() > LSerie.size()) return false;
    TypeOctets LCompare = ANumeroSerie;
    LCompare.resize(LSerie.size(), 0);
    if (LCompare != LSerie) return false;
    X509_NAME* LNom = TexteEnNom(AEmetteur);
    const bool LEgal = X509_NAME_cmp(LNom, X509_get_issuer_name(Cert())) == 0;
    X509_NAME_free(LNom);
    return LEgal;
  }

private:
  X509* Cert() {
    if (!FContexte || !FContexte->Certificat)
      throw Exception(Formater(KFormatErreurSysteme, {uint32_t{EINVAL}, TexteErreurSysteme(EINVAL), "CertGetCertificateContext"}));
    return FContexte->Certificat;
  }

  static TypeOctets OperationRsa(EVP_PKEY* ACle, bool AChiffrer, const void* ADonnees, int32_t ALongueur, uint32_t AFlags) {
    const std::string_view KFormat =
        AChiffrer ? "Impossible de chiffrer [0x%0:.8x] : %1:s" : "Impossible de déchiffrer [0x%0:.8x] : %1:s";
    if (ALongueur < 0) throw EArgumentInvalide("Longueur négative");
    EVP_PKEY_CTX* LContexte = EVP_PKEY_CTX_new_from_pkey(nullptr, ACle, nullptr);
    const auto* LEntree = static_cast<const unsigned char*>(ADonnees);
    size_t LTaille = 0;
    TypeOctets LResultat;
    bool LOk = LContexte && (AChiffrer ? EVP_PKEY_encrypt_init(LContexte) : EVP_PKEY_decrypt_init(LContexte)) == 1 &&
               EVP_PKEY_CTX_set_rsa_padding(LContexte, (AFlags & KChiffrementOaep) ? RSA_PKCS1_OAEP_PADDING
                                                                                   : RSA_PKCS1_PADDING) == 1;
    if (LOk) {
      LOk = (AChiffrer ? EVP_PKEY_encrypt(LContexte, nullptr, &LTaille, LEntree, static_cast<size_t>(ALongueur))
                       : EVP_PKEY_decrypt(LContexte, nullptr, &LTaille, LEntree, static_cast<size_t>(ALongueur))) == 1;
      if (!LOk && AChiffrer) {
        EVP_PKEY_CTX_free(LContexte);
        LeverErreurOpenSsl("Impossible de récupérer la taille chiffrée [0x%0:.8x] : %1:s");
      }
    }
    if (LOk) {
      LResultat.resize(LTaille);
      LOk = (AChiffrer ? EVP_PKEY_encrypt(LContexte, LResultat.data(), &LTaille, LEntree, static_cast<size_t>(ALongueur))
                       : EVP_PKEY_decrypt(LContexte, LResultat.data(), &LTaille, LEntree, static_cast<size_t>(ALongueur))) == 1;
      LResultat.resize(LTaille);
    }
    EVP_PKEY_CTX_free(LContexte);
    if (!LOk) LeverErreurOpenSsl(KFormat);
    return LResultat;
  }

  TPtrContexteCertificat FContexte;
};

class TMagasinCertificats : public TAvecInterfaces<TObjetInterfacable, IMagasinCertificats> {
public:
  explicit TMagasinCertificats(TPtrStockageMagasin AStockage) : TAvecInterfaces(true), FStockage(std::move(AStockage)) {}

  TPtrStockageMagasin GetHandle() override { return FStockage; }
  void SetHandle(TPtrStockageMagasin AHandle) override { FStockage = std::move(AHandle); }

  std::vector<TRef<ICertificat>> Certificats() override {
    std::vector<TRef<ICertificat>> LListe;
    for (const auto& LContexte : Contextes()) LListe.push_back(Nouveau(LContexte));
    return LListe;
  }

  TRef<ICertificat> Ajouter(const TRef<ICertificat>& ACertificat, const std::string& ADescripteur) override {
    const TPtrContexteCertificat LSource = ACertificat ? ACertificat->GetContexte() : nullptr;
    if (!LSource || !LSource->Certificat)
      LeverErreurErrno("Échec de l'ajout d'un certificat dans un magasin de certificats [0x%0:.8x] : %1:s", EINVAL);
    auto LCopie = std::make_shared<TContexteCertificat>();
    LCopie->Certificat = DupliquerAvecProprietes(LSource->Certificat);
    if (LSource->Cle) {
      EVP_PKEY_up_ref(LSource->Cle);
      LCopie->Cle = LSource->Cle;
    }
    LCopie->Proprietes = LSource->Proprietes;
    const TypeEmpreinteSha1 LEmpreinte = EmpreinteDe(LCopie->Certificat);
    if (FStockage->Dossier.empty()) {
      auto& LMemoire = FStockage->Memoire;
      std::erase_if(LMemoire, [&](const auto& C) { return EmpreinteDe(C->Certificat) == LEmpreinte; });
      LMemoire.push_back(LCopie);
    } else {
      EcrireFichierPrive(FichierDe(FStockage->Dossier, LEmpreinte), ContenuFichier(*LCopie));
      LCopie->Dossier = FStockage->Dossier;
    }
    TRef<ICertificat> LStocke = Nouveau(LCopie);
    if (!ADescripteur.empty() && LCopie->Cle) LStocke->SetDroitsConteneurClePrivee(ADescripteur);
    return LStocke;
  }

  void Supprimer(const TRef<ICertificat>& ACertificat) override {
    constexpr std::string_view KFormat =
        "Échec de la suppression d'un certificat d'un magasin de certificats [0x%0:.8x] : %1:s";
    const TPtrContexteCertificat LContexte = ACertificat ? ACertificat->GetContexte() : nullptr;
    if (!LContexte || !LContexte->Certificat) LeverErreurErrno(KFormat, EINVAL);
    const TypeEmpreinteSha1 LEmpreinte = EmpreinteDe(LContexte->Certificat);
    if (FStockage->Dossier.empty()) {
      std::erase_if(FStockage->Memoire, [&](const auto& C) { return EmpreinteDe(C->Certificat) == LEmpreinte; });
    } else if (unlink(FichierDe(FStockage->Dossier, LEmpreinte).c_str()) != 0) {
      LeverErreurErrno(KFormat, errno);
    }
    ACertificat->SetContexte(nullptr);
  }

  TRef<ICertificat> AjouterSerialise(const TypeOctets& AOctets, const std::string& ADescripteur) override {
    TRef<ICertificat> LCertificat = Nouveau(nullptr);
    LCertificat->Deserialiser(AOctets);
    return Ajouter(LCertificat, ADescripteur);
  }

  TRef<ICertificat> ChercherParEmpreinte(const TypeEmpreinteSha1& AEmpreinte) override {
    if (!FStockage->Dossier.empty()) {
      auto LContexte = LireFichierCertificat(FichierDe(FStockage->Dossier, AEmpreinte), FStockage->Dossier);
      // A file renamed by hand is not trusted for the thumbprint its name claims.
      if (LContexte && EmpreinteDe(LContexte->Certificat) == AEmpreinte) return Nouveau(LContexte);
      return nullptr;
    }
    for (const auto& LContexte : FStockage->Memoire)
      if (EmpreinteDe(LContexte->Certificat) == AEmpreinte) return Nouveau(LContexte);
    return nullptr;
  }

  TRef<ICertificat> ChercherParSujet(const std::string& ASujet) override {
    for (const auto& LContexte : Contextes())
      if (NomEnTexte(X509_get_subject_name(LContexte->Certificat), KNomX500).find(ASujet) != std::string::npos)
        return Nouveau(LContexte);
    return nullptr;
  }

  TRef<ICertificat> ChercherParEmetteurEtSerie(const std::string& AEmetteur, const TypeOctets& ANumeroSerie) override {
    for (const auto& LCertificat : Certificats())
      if (LCertificat->EstEmisPar(AEmetteur, ANumeroSerie)) return LCertificat;
    return nullptr;
  }

private:
  static TRef<ICertificat> Nouveau(TPtrContexteCertificat AContexte) {
    return TRef<ICertificat>(Creer<TCertificat>(std::move(AContexte)));
  }

  std::vector<TPtrContexteCertificat> Contextes() {
    if (FStockage->Dossier.empty()) return FStockage->Memoire;
    std::vector<std::string> LNoms;
    if (DIR* LDossier = opendir(FStockage->Dossier.c_str())) {
      while (const dirent* LEntree = readdir(LDossier)) {
        const std::string LNom = LEntree->d_name;
        if (LNom.size() == 44 && LNom.ends_with(".pem")) LNoms.push_back(LNom);
      }
      closedir(LDossier);
    }
    std::sort(LNoms.begin(), LNoms.end());
    std::vector<TPtrContexteCertificat> LContextes;
    for (const auto& LNom : LNoms)
      if (auto LContexte = LireFichierCertificat(FStockage->Dossier + "/" + LNom, FStockage->Dossier))
        LContextes.push_back(std::move(LContexte));
    return LContextes;
  }

  TPtrStockageMagasin FStockage;
};

}  // namespace

const TypeRacinesMagasins& RacinesMagasins() {
  std::lock_guard LVerrou(GVerrouRacines);
  return GRacines;
}

void DefinirRacinesMagasins(const TypeRacinesMagasins& ARacines) {
  std::lock_guard LVerrou(GVerrouRacines);
  GRacines = ARacines;
}

TRef<IMagasinCertificats> OuvrirMagasinCertificats(const std::string& ANom, bool AMachine) {
  const TypeRacinesMagasins LRacines = RacinesMagasins();
  const std::string LRacine = AMachine ? LRacines.Machine
                                       : (LRacines.Utilisateur.empty() ? RacineUtilisateur() : LRacines.Utilisateur);
  // A store name is one folder name: no separator, no way out of the root.
  const bool LNomValide = !ANom.empty() && ANom != "." && ANom != ".." && ANom.find('/') == std::string::npos;
  struct stat LEtat {};
  const std::string LDossier = LRacine + "/" + ANom;
  const int LErreur = !LNomValide ? EINVAL : (stat(LDossier.c_str(), &LEtat) != 0 ? errno : (S_ISDIR(LEtat.st_mode) ? 0 : ENOTDIR));
  if (LErreur != 0)
    throw Exception(Formater("Impossible d'ouvrir le magasin de certificats \"%0:s\" [0x%1:.8x] : %2:s",
                             {ANom, static_cast<uint32_t>(LErreur), TexteErreurSysteme(static_cast<uint32_t>(LErreur))}));
  auto LStockage = std::make_shared<TStockageMagasin>();
  LStockage->Dossier = LDossier;
  return TRef<IMagasinCertificats>(Creer<TMagasinCertificats>(std::move(LStockage)));
}

TRef<ICertificat> ChercherCertificatParEmpreinte(const std::string& ANomMagasin, const std::string* AEmpreinte,
                                                 uint32_t AUsages, bool AMachine) {
  if (!AEmpreinte) return nullptr;
  std::string LTexte = *AEmpreinte;
  for (char& C : LTexte)
    if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
  const TypeEmpreinteSha1 LEmpreinte = ChaineEnEmpreinteSha1(LTexte);
  TRef<ICertificat> LCertificat = OuvrirMagasinCertificats(ANomMagasin, AMachine)->ChercherParEmpreinte(LEmpreinte);
  if (LCertificat && (LCertificat->GetUsagesCle() & AUsages) != AUsages) return nullptr;
  return LCertificat;
}

TRef<IMagasinCertificats> ImporterPfx(const TypeOctets& APfx, const std::string& AMotDePasse, bool, bool) {
  constexpr std::string_view KFormat = "Impossible d'ouvrir le magasin de certificats [0x%0:.8x] : %1:s";
  const unsigned char* LPosition = APfx.data();
  PKCS12* LPfx = d2i_PKCS12(nullptr, &LPosition, static_cast<long>(APfx.size()));
  if (!LPfx) LeverErreurOpenSsl(KFormat);
  EVP_PKEY* LCle = nullptr;
  X509* LCertificat = nullptr;
  STACK_OF(X509)* LChaine = nullptr;
  const int LOk = PKCS12_parse(LPfx, AMotDePasse.c_str(), &LCle, &LCertificat, &LChaine);
  PKCS12_free(LPfx);
  if (!LOk) LeverErreurOpenSsl(KFormat);
  auto LStockage = std::make_shared<TStockageMagasin>();
  if (LCertificat) {
    auto LContexte = std::make_shared<TContexteCertificat>();
    LContexte->Certificat = LCertificat;
    LContexte->Cle = LCle;
    LStockage->Memoire.push_back(std::move(LContexte));
  } else {
    EVP_PKEY_free(LCle);
  }
  for (int I = 0; LChaine && I < sk_X509_num(LChaine); ++I) {
    auto LContexte = std::make_shared<TContexteCertificat>();
    LContexte->Certificat = sk_X509_value(LChaine, I);
    LStockage->Memoire.push_back(std::move(LContexte));
  }
  sk_X509_free(LChaine);
  return TRef<IMagasinCertificats>(Creer<TMagasinCertificats>(std::move(LStockage)));
}

TRef<ICertificat> ChargerCertificat(const TypeOctets& AOctets) {
  const unsigned char* LPosition = AOctets.data();
  X509* LCertificat = d2i_X509(nullptr, &LPosition, static_cast<long>(AOctets.size()));
  if (!LCertificat) LeverErreurOpenSsl("Impossible de charger le certificat [0x%0:.8x] : %1:s");
  auto LContexte = std::make_shared<TContexteCertificat>();
  LContexte->Certificat = LCertificat;
  return TRef<ICertificat>(Creer<TCertificat>(std::move(LContexte)));
}

evp_pkey_st* AcquerirClePrivee(const TPtrContexteCertificat& AContexte, uint32_t) {
  if (!AContexte || !AContexte->Cle)
    throw Exception(Formater("Impossible d'accéder à la clé privée du certificat (0x%0:.8x) : %1:s",
                             {uint32_t{0x8009200B}, "aucune clé privée n'est associée à ce certificat"}));
  return AContexte->Cle;
}

}  // namespace qv
