#include "model/records/InfoPartageMft.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "core/base/ErreurSysteme.h"

namespace qv {

namespace {

using platform::TEvenementPartage;
using platform::TMutexPartage;
using platform::TZonePartagee;

// The same signature as the main file's.
const uint8_t KSignature[16] = {0x17, 0x26, 0xDE, 0x62, 0x26, 0x09, 0x4E, 0x48,
                                0x87, 0x5E, 0xE7, 0x89, 0x19, 0x94, 0xA1, 0x7D};
constexpr int32_t KVersion = 1;

// Opens the main file and takes a lock on it: AType F_WRLCK keeps every other store out,
// F_RDLCK lets other servers share it and keeps stores of their own out.
int OuvrirVerrouille(const std::string& ANomFichier, short AType) {
  const int LFd = open(ANomFichier.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (LFd < 0) LeverErreurSysteme("open");
  struct flock LVerrou {};
  LVerrou.l_type = AType;
  LVerrou.l_whence = SEEK_SET;
  if (fcntl(LFd, F_OFD_SETLK, &LVerrou) != 0) {
    const uint32_t LCode = DerniereErreurSysteme();
    close(LFd);
    LeverErreurSysteme("fcntl", LCode);
  }
  return LFd;
}

class TInfoPartageAutonomeMft : public TInfoPartageMft {
public:
  TInfoPartageAutonomeMft() { FRec = &FRecLocal; }
  std::string GetNomFileMapping() const override { return {}; }
  std::unique_ptr<TMutexPartage> CreerAccesInfoPartage() override {
    return AppelPlateforme("CreateMutex", [] { return TMutexPartage::Anonyme(); });
  }
  std::unique_ptr<TEvenementPartage> CreerEvtAutoriserEcriture() override { return Evenement(false); }
  std::unique_ptr<TEvenementPartage> CreerEvtAutoriserLecture() override { return Evenement(true); }
  std::unique_ptr<TEvenementPartage> CreerEvtLectureDemandee() override { return Evenement(false); }
  void Initialiser() override {}
  int OuvrirFichier(const std::string& ANomFichier) override { return OuvrirVerrouille(ANomFichier, F_WRLCK); }

private:
  static std::unique_ptr<TEvenementPartage> Evenement(bool AManuel) {
    return AppelPlateforme("CreateEvent", [&] { return TEvenementPartage::Anonyme(AManuel); });
  }

  TypeRecInfoPartageMft FRecLocal{};
};

// The record and the objects named from the sharing prefix; the server creates what is
// missing, a client only opens.
class TInfoPartageNommeMft : public TInfoPartageMft {
public:
  TInfoPartageNommeMft(std::string APrefixePartage, bool ACreer) : FPrefixePartage(std::move(APrefixePartage)), FCreer(ACreer) {}

  std::string GetNomFileMapping() const override { return FPrefixePartage + "/MonoFichier"; }
  std::unique_ptr<TMutexPartage> CreerAccesInfoPartage() override {
    return AppelPlateforme(FCreer ? "CreateMutex" : "OpenMutex",
                           [&] { return TMutexPartage::Nomme(FPrefixePartage + "/Mutex", FCreer); });
  }
  std::unique_ptr<TEvenementPartage> CreerEvtAutoriserEcriture() override { return Evenement("/EvtAutoriserEcriture", false); }
  std::unique_ptr<TEvenementPartage> CreerEvtAutoriserLecture() override { return Evenement("/EvtAutoriserLecture", true); }
  std::unique_ptr<TEvenementPartage> CreerEvtLectureDemandee() override { return Evenement("/EvtLectureDemandee", false); }

  void Initialiser() override {
    FZone = AppelPlateforme(FCreer ? "CreateFileMapping" : "OpenFileMapping",
                  [&] { return TZonePartagee::Nommee(FPrefixePartage + "/InfoPartage", sizeof(TypeRecInfoPartageMft), FCreer); });
    auto* LRec = static_cast<TypeRecInfoPartageMft*>(FZone->Adresse());
    // A record found empty was left by a server that died before writing it.
    if (FCreer && FZone->Neuve()) {
      *LRec = TypeRecInfoPartageMft{};
      std::memcpy(LRec->Signature, KSignature, 16);
      LRec->Version = KVersion;
    }
    if (std::memcmp(LRec->Signature, KSignature, 16) != 0) throw Exception("Signature incorrecte.");
    if (LRec->Version != KVersion) throw Exception("Version non gérée.");
    FRec = LRec;
  }

protected:
  std::unique_ptr<TEvenementPartage> Evenement(const char* ASuffixe, bool AManuel) {
    return AppelPlateforme(FCreer ? "CreateEvent" : "OpenEvent",
                 [&] { return TEvenementPartage::Nomme(FPrefixePartage + ASuffixe, AManuel, FCreer); });
  }

  std::string FPrefixePartage;
  bool FCreer;
  std::unique_ptr<TZonePartagee> FZone;
};

class TInfoPartageServeurMft : public TInfoPartageNommeMft {
public:
  explicit TInfoPartageServeurMft(std::string APrefixePartage) : TInfoPartageNommeMft(std::move(APrefixePartage), true) {}
  int OuvrirFichier(const std::string& ANomFichier) override { return OuvrirVerrouille(ANomFichier, F_RDLCK); }
};

// The file's revision, size and error state belong to the server.
class TInfoPartageClientMft : public TInfoPartageNommeMft {
public:
  explicit TInfoPartageClientMft(std::string APrefixePartage) : TInfoPartageNommeMft(std::move(APrefixePartage), false) {}
  void SetRevisionFichier(int32_t) override {}
  void SetNbBlocsFichier(int32_t) override {}
  void SetEnErreur(bool) override {}
  int OuvrirFichier(const std::string&) override { return -1; }
};

}  // namespace

TInfoPartageMft::~TInfoPartageMft() = default;

TypeInterdictionsMft TInfoPartageMft::GetInterdictionsEcriture() const {
  const int32_t N = std::clamp(FRec->NbInterdictions, 0, KMaxInterdictionsMft);
  return TypeInterdictionsMft(FRec->Interdictions, FRec->Interdictions + N);
}

void TInfoPartageMft::SetInterdictionsEcriture(const TypeInterdictionsMft& AValeur) {
  if (AValeur.size() > static_cast<size_t>(KMaxInterdictionsMft))
    throw Exception("La mémoire allouée pour les informations de partage de fichier est insuffisante.");
  std::copy(AValeur.begin(), AValeur.end(), FRec->Interdictions);
  FRec->NbInterdictions = static_cast<int32_t>(AValeur.size());
}

std::unique_ptr<TInfoPartageMft> CreerInfoPartageMft(TypeModeMft AMode, const std::string& APrefixePartage) {
  switch (AMode) {
    case TypeModeMft::mftServeur:
      return std::make_unique<TInfoPartageServeurMft>(APrefixePartage);
    case TypeModeMft::mftClient:
      return std::make_unique<TInfoPartageClientMft>(APrefixePartage);
    default:
      return std::make_unique<TInfoPartageAutonomeMft>();
  }
}

}  // namespace qv
